#pragma once
// The process of the memory session (--desktop-session): the editor started as the program starts,
// the page its start-up document, doing random actions one after another until the benchmark
// closes its input, as a busy user would: typing, insertions from the tag toolbars and the Tags
// menu with their dialogs, undo and redo, recolouring, hiding and showing the tags, Replace All,
// internal previews, scrolling. Dialogs are shown and left by their default button, message boxes
// answered Yes, common dialogs cancelled and no program started. "count" answers "COUNT <actions>",
// "heap" "HEAP <MB of the heap in use> <characters> <runs>", those the undo and redo levels hold.

int RunSessionChild(int argc, char **argv);
