#pragma once
// The processes the desktop rows measure, each driven by the benchmark through ChildLink while
// the keys come from outside as real X events:
//   --desktop-editor: the editor as the program starts, the page its start-up document, recoloured;
//   --desktop-bare PAGE WIDTH HEIGHT WRAP FONT: a bare QPlainTextEdit holding the same page in the
//   editor's font and size, the floor the editor's scrolling is judged against.
// Both answer "state" with "STATE <characters> <caret> <1 when the editor has the keyboard>".

int RunEditorChild(int argc, char **argv);
int RunBareChild(int argc, char **argv);
