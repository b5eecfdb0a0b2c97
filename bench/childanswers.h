#pragma once
// The child side of ChildLink: questions read line by line from standard input while the event
// loop runs, answers written as single lines on standard output. When the input closes (the
// benchmark is done with this process, or is gone) the process ends at once.
#include <QByteArray>
#include <functional>

class QObject;

void ServeQuestions(QObject *owner, std::function<void(const QByteArray &question)> handle);
void Answer(const QByteArray &line);
