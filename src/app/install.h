#pragma once
// Each part of the program installs its commands and windows into the main window.
class Main_Window;

void InstallFileCommands(Main_Window &window);   // app: open, save, save as, autosave, print
void InstallMarkupCommands(Main_Window &window); // markup: recolouring, conversions, tag hiding, pop-up menu
void InstallElementWindows(Main_Window &window); // elements: element dialogs and pickers
void InstallEditCommands(Main_Window &window);   // app: clipboard, Select All, help topics and the help key
void InstallTagBars(Main_Window &window);        // markup: the seven tag toolbars
void InstallWizardWindows(Main_Window &window);  // wizards: find and replace
void InstallOptionsDialog(Main_Window &window);   // app: the options dialog
void InstallNewAndAbout(Main_Window &window);     // app: the New dialog and the about box
void InstallProjects(Main_Window &window);        // app: opening and saving projects
void InstallBrowserWindows(Main_Window &window);  // web: the browser list and external preview
void InstallCharacterWindow(Main_Window &window); // tools: special characters
void InstallCustomTagWindows(Main_Window &window); // tools: custom tags
void InstallDocumentElementDialogs(Main_Window &window); // elements: document-level element dialogs
void InstallTextElementDialogs(Main_Window &window); // elements: text and object element dialogs
void InstallFormFieldDialogs(Main_Window &window); // elements: form-field dialogs
void InstallListTableDialogs(Main_Window &window); // elements: list and table constructors
void InstallFrameWizard(Main_Window &window); // elements: frame-set wizard
void InstallColorGenerator(Main_Window &window); // tools: colour generator
void InstallQuickLists(Main_Window &window); // tools: quick tags and the JavaScript list
void InstallTemplatesAndToc(Main_Window &window); // wizards: templates and table of contents
