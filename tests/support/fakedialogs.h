#pragma once
// Common dialogs answered from the test: each returns the queued answer, or cancels when none is
// queued. The printer answer prints to the given PDF file. A test of the program's own file-open
// window hands the file-open question on to the real dialogs (fileOpen).
#include "platform/commondialogs.h"

#include <QPrinter>
#include <deque>

class FakeCommonDialogs final : public CommonDialogs
{
public:
    std::deque<QString> printToPdf; // "" queued = cancel
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<FontChoice>> fonts;
    std::deque<std::optional<QString>> openFiles;
    CommonDialogs *fileOpen = nullptr; // when set, answers the file-open question instead of the queue
    int printerAsked = 0;

    bool ChoosePrinter(QPrinter &printer, QWidget *) override
    {
        ++printerAsked;
        if (printToPdf.empty())
            return false;
        const QString file = printToPdf.front();
        printToPdf.pop_front();
        if (file.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }
    std::optional<QColor> ChooseColor(const QColor &, QWidget *) override { return Take(colors); }
    std::optional<FontChoice> ChooseFont(const FontChoice &, QWidget *) override { return Take(fonts); }
    std::optional<QString> ChooseOpenFile(const QString &filter, QWidget *parent) override
    {
        return fileOpen ? fileOpen->ChooseOpenFile(filter, parent) : Take(openFiles);
    }

private:
    template <class T> static std::optional<T> Take(std::deque<std::optional<T>> &queue)
    {
        std::optional<T> answer;
        if (!queue.empty()) {
            answer.swap(queue.front());
            queue.pop_front();
        }
        return answer;
    }
};
