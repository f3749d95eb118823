// An install whose CD holds some of the data files that the hard disk lacks.
#pragma once

#include "support/data_files.h"

#include <vector>

// The CD's install root is the folder "cd/" beside the install folder, which is the working folder.
std::string InsertCD();

// Writes the files into the install folder and onto the CD, takes the named ones off the hard disk, and starts the
// data cache over them.
void InstallWithCD(const DataFiles& files, const std::vector<FileId>& onlyOnCD);
