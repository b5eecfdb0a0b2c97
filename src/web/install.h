#pragma once
struct Installer;

// The browser list and the preview in the default browser, the bookmark and favourites import, the
// link view and the publishing launcher.
void InstallWeb(const Installer &in);
