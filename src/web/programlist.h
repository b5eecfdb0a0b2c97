#pragma once
// File windows that choose a program: programs here carry no ".exe", so the file list is told apart
// by the executable permission rather than by a name pattern.
class FileWindow;

// Keeps the window's file list to executable files after every re-reading by the lists' own
// handlers (a new folder or drive); call KeepProgramsOnly after any other re-reading.
void ListProgramsOnly(FileWindow &window);
// Drops every listed file that is not executable.
void KeepProgramsOnly(FileWindow &window);
