/*
 * Catches the non-debug, non-info messages of the category "quorvane.editor" while a watch lives.
 * Watches nest as a stack through outer_: only the outermost installs the handler, which records
 * into the innermost watch's list and passes each message on. Watches must end in reverse order of
 * their making; an ending watch hands the recording back to its outer one and fails the running
 * test if it still holds warnings.
 */
#include "support/editorwarnings.h"

#include <QTest>
#include <utility>

namespace
{
EditorWarnings *watching = nullptr; // the innermost watch
QtMessageHandler passOn = nullptr;  // the handler before the outermost watch
QStringList *seen = nullptr;
} // namespace

EditorWarnings::EditorWarnings() : outer_(watching)
{
    if (!outer_)
        passOn = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            // Warnings, criticals and fatals only; a message without a category is never recorded.
            if (seen && type != QtDebugMsg && type != QtInfoMsg && context.category &&
                qstrcmp(context.category, "quorvane.editor") == 0)
                seen->append(text);
            passOn(type, context, text);
        });
    watching = this;
    seen = &seen_;
}

EditorWarnings::~EditorWarnings()
{
    // The outer watch becomes innermost again, or nothing is recorded when none is left.
    watching = outer_;
    seen = outer_ ? &outer_->seen_ : nullptr;
    // Only the outermost watch put a handler in, so only it restores the one before.
    if (!outer_)
        qInstallMessageHandler(passOn);
    if (!seen_.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("the editor warned: ") + seen_.join(QStringLiteral("; "))), __FILE__,
                     __LINE__);
}

QStringList EditorWarnings::Take()
{
    // The list is emptied as it is returned, so the warnings a test took do not fail it at the
    // end.
    return std::exchange(seen_, {});
}
