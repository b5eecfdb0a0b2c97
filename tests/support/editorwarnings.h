#pragma once
// Watches the warnings of the editor's logging category (editor/editorchecks.h) while it lives:
// a change Qt reported that does not fit the text, and, with the editor's checks on as in every
// test program, a line edited, drawn or read that was not up to date. Every message still goes
// where it went before. A warning nobody took fails the running test when the watch ends.
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class EditorWarnings
{
public:
    EditorWarnings();
    ~EditorWarnings();
    EditorWarnings(const EditorWarnings &) = delete;
    EditorWarnings &operator=(const EditorWarnings &) = delete;

    // The warnings so far, which the watch then forgets.
    QStringList Take();

private:
    QStringList seen_;
    EditorWarnings *outer_;
};

// The base of the editor's own tests: each test function runs under a watch of its own.
class EditorTestBase : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<EditorWarnings> warnings;

private slots:
    void init() { warnings = std::make_unique<EditorWarnings>(); }
    void cleanup() { warnings.reset(); }
};
