#pragma once

#include <QString>

// ~/Sundrela/SundrelaRididiri and the two files in it; recomputed on each
// call so that a changed HOME is honoured.
QString dataFolderPath();
QString databaseFilePath();
QString settingsFilePath();

// Creates the data folder when needed; true when it exists afterwards.
bool ensureDataFolder();
