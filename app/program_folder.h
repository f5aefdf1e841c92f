#pragma once

#include <QString>

#include <string>

// The folder that holds the files the game reads: the program file's own folder, or,
// for an installed game, the data folder installed with it.
QString programFolder();

// Whether the game runs as installed by a package: its files lie in the installed data
// folder, which is not the player's to write. The portable folder a build makes is not.
bool programIsInstalled();

// Points programFolder() elsewhere (tests); an empty folder restores the
// program file's own folder. A folder set here is never taken as installed.
void setProgramFolder(const QString& folder);

// programFolder() joined with `relative` (written with "/" between folders)
// by exactly one "/". Names are used exactly as given, letter case included.
QString programPath(const QString& relative);

// programPath(relative) as the system names it, also where the program folder's name is
// not valid UTF-8 and no QString can carry it: for files that must be read even then.
std::string programPathBytes(const QString& relative);

// Whether every file beside the program can be reached by name: false when the
// folder's path is not valid UTF-8, which Qt's file names cannot carry.
bool programFolderNameIsUsable();
