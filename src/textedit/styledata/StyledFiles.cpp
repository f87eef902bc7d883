#include "textedit/StyledFiles.h"

// Edit fields have no native RichEdit panes yet: there is nothing to load
// into or save from.
bool LoadEditFieldStyledFile(RuntimeObject*, FolderItemImp*) { return false; }
bool SaveEditFieldStyledFile(RuntimeObject*, FolderItemImp*, bool) { return false; }
