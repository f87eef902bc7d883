#pragma once
// The SQL texts the library writes itself: quoted values, names kept plain or
// bracketed, and parameters placed into a query. Plain C++ over UTF-8 bytes.
#include <string>

// "'" + the value with every "'" doubled + "'".
std::string QuoteSQLValue(const std::string& value);
// Letters, digits, "_", "." and non-ASCII bytes only (and not empty).
bool IsPlainSQLName(const std::string& name);
// A plain name as given, any other in brackets with "]" doubled.
std::string InsertSQLName(const std::string& name);
// Always bracketed; "]" doubled.
std::string BracketedSQLName(const std::string& name);
// Every "%1" of the query
// replaced by the parameter as data: outside quotes a plain decimal number as
// it is, anything else as a quoted value; inside a '...' literal with "'"
// doubled, inside a "..." or [...] name with '"' or "]" doubled; inside a
// comment with the characters that would end the comment removed.
std::string PlaceSQLParameter(const std::string& query, const std::string& parameter);
