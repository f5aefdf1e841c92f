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
