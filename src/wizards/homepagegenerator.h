#pragma once
// The page the homepage wizard writes: a pure function of the collected state and the arrange
// list's order. Values go into the page exactly as typed, never escaped; empty values give empty
// attributes or elements. The heading block stands between <HTML> and <HEAD>, and the page ends
// with "</HTML>" and no line break.
#include "wizards/homepagestate.h"

// arrange: the arrange list's entries from top to bottom (compared without their outer blanks).
QString BuildHomepage(const HomepageWizardState &state, const QStringList &arrange, const QString &crlf);
