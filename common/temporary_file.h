// A file to write and read back, removed once closed.
#ifndef COMMON_TEMPORARY_FILE_H
#define COMMON_TEMPORARY_FILE_H

#include <cstdio>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

// Opens a new temporary file for writing and reading, in binary, removed
// when it is closed or the program ends; nullptr, with errno set where the
// system sets it, when none can be made. This is std::tmpfile, except on
// Windows, whose tmpfile makes the file in the drive's root folder, where an
// ordinary user may not write: there it is made in the user's temporary
// folder.
inline std::FILE* OpenTemporaryFile()
{
#ifdef _WIN32
    char folder[MAX_PATH + 1];
    char path[MAX_PATH + 1];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameA(folder, "dsd", 0, path) == 0) {
        return nullptr;
    }
    return std::fopen(path, "w+bTD");
#else
    return std::tmpfile();
#endif
}

#endif
