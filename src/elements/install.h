#pragma once
struct Installer;

// The element dialogs, the frame-set wizard and the URL and local-file pickers.
void InstallElements(const Installer &in);
