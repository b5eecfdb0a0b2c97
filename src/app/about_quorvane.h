#pragma once
// "About Quorvane": the product's name and version, and a button that starts the system
// information program found in the registry.
//
// The registry is modelled as a table of values by root, key and value name. Linux has none, so the
// program's table is empty and the button always reports that the program is unavailable; tests
// fill a table to check the lookups.
#include "platform/formwindow.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
struct AppContext;

constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_DWORD = 4;

struct RegistryValue {
    std::uint32_t type = REG_SZ;
    QByteArray data; // the value's bytes as stored, a string's terminating NUL included
};

struct RegistryModel {
    // Keyed by root, key name and value name; a key without values is not there.
    QHash<QString, RegistryValue> values;
    static QString Path(std::uint32_t root, const QString &keyName, const QString &valueName);
    void Set(std::uint32_t root, const QString &keyName, const QString &valueName, RegistryValue value);
};

// True when the value was read (KeyVal set for a string or a 32-bit number, kept for other types);
// false with KeyVal empty when the key or value is missing or does not fit the 1024-byte buffer.
bool GetKeyValue(const RegistryModel &registry, std::uint32_t KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                 QString &KeyVal);

class about_quorvane : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "about_quorvane";
    about_quorvane(AppContext &ctx, QWidget *owner);
    void Load() override;

    // Finds the system information program and starts it, or says it is unavailable.
    void StartSysInfo();

    RegistryModel registry;

    QGroupBox *Frame1 = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *AddCentred(const char *name, const QString &text, int left, int top, int width, int height);
    QString SysInfoProgram() const;

    AppContext &ctx_;
};

// The logo beside the product's name: 107 x 131 pixels on grey.
QPixmap AboutLogoPicture();
