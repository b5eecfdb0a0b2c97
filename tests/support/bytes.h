#pragma once
// Byte helpers for file fixtures: write a file (making its folder), read one back, build bytes.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <initializer_list>

// Writes the bytes to path, making its folder when needed; extra permissions are added to the
// file's own.
inline void WriteBytes(const QString &path, const QByteArray &bytes, QFile::Permissions extra = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    if (extra)
        QVERIFY(file.setPermissions(file.permissions() | extra));
}

// The file's bytes, or "(missing)" when it cannot be read.
inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Bytes from their values: Bytes({0x41, 0x00, 0xFF}).
inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value & 0xFF));
    return bytes;
}
