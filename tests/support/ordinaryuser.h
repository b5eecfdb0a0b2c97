#pragma once
// Writes that an ordinary user's rights refuse (a read-only file, a folder that takes no new file)
// are refused to root only by other means; a test that needs the refusal runs the write as an
// ordinary user. As root that is a child process under kOrdinaryUid (which need not exist); the
// files it works on must be reachable and owned by that uid (OwnForOrdinaryUser).
#include <QFile>
#include <QString>

#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

inline constexpr uid_t kOrdinaryUid = 64101;

inline bool IsRoot()
{
    return ::geteuid() == 0;
}

// Gives path to the ordinary user when the test is root (else it is the user's already).
inline bool OwnForOrdinaryUser(const QString &path)
{
    return !IsRoot() || ::lchown(QFile::encodeName(path).constData(), kOrdinaryUid, kOrdinaryUid) == 0;
}

// Runs work as an ordinary user and returns its result: directly when the test is not root, else
// in a child process that has given up root (work must not use the test's windows or macros).
inline bool AsOrdinaryUser(const std::function<bool()> &work)
{
    if (!IsRoot())
        return work();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool dropped = ::setgroups(0, nullptr) == 0 &&
                             ::setresgid(kOrdinaryUid, kOrdinaryUid, kOrdinaryUid) == 0 &&
                             ::setresuid(kOrdinaryUid, kOrdinaryUid, kOrdinaryUid) == 0;
        ::_exit(dropped && work() ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
