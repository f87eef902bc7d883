#pragma once
// Start-up loads the socket libraries and RuntimeExit unloads them through this header.

// Each loads its socket library once; later calls give the first result.
bool LoadWinSock();
bool LoadWinSockForNetworkInfo();
// Both loaders have succeeded; never cleared.
bool SocketsReady();
// Runs the loaders unless sockets are ready, and marks them ready when both
// succeed; answers SocketsReady().
bool MakeSocketsReady();
// WSACleanup and the libraries freed; sockets are not used again in the process.
void UnloadWinSock();
