#pragma once

#include <QString>

// The folder that holds the program file and the files read beside it.
QString programFolder();

// Points programFolder() elsewhere (tests); an empty folder restores the
// program file's own folder.
void setProgramFolder(const QString& folder);

// programFolder() joined with `relative` (written with "/" between folders)
// by exactly one "/". Names are used exactly as given, letter case included.
QString programPath(const QString& relative);

// Whether every file beside the program can be reached by name: false when the
// folder's path is not valid UTF-8, which Qt's file names cannot carry.
bool programFolderNameIsUsable();
