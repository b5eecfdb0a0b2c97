#include "editor/editorchecks.h"

// Warnings on, debug messages (and so the checks) off unless asked for.
Q_LOGGING_CATEGORY(lcEditor, "quorvane.editor", QtInfoMsg)
