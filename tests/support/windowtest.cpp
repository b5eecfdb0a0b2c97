/*
 * Reads whether both queues ran dry, destroys the fixture, and only then verifies, since a failing
 * QVERIFY2 returns early.
 */
#include "support/windowtest.h"

void WindowTestBase::cleanup()
{
    const bool answered = f->messages.AllAnswered();
    const bool run = f->runner.AllRun();
    f.reset();
    QVERIFY2(answered, "a queued message-box answer was not used");
    QVERIFY2(run, "a queued modal window did not show");
}
