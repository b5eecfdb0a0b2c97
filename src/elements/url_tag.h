#pragma once
// "URL Constructor": a picker that assembles a URL from a protocol, a domain, a port, a file name
// and a target. OK leaves the URL in picked_url; OK and Cancel set the picker flags (picker.h).
// Every way out unloads it, so each showing starts with "http://", "World Wide Web" and empty
// fields. Its "File" protocol opens the local-file picker, whose path becomes the file name.
#include "core/windownames.h"
#include "elements/elementdialog.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

struct ProtocolOption {
    const char *name; // object name of the option button
    const char *caption;
    const char *protocol; // what choosing it writes into the protocol field
};

// The URL of the fields Text1 (protocol), Text2 (domain), Text3 (port), Text4 (file name) and Text5
// (target), nothing trimmed: the protocol, the domain, ":" and the port, "/" and the file name,
// "#" and the target. A separator is left out with its empty value; the "/" also when there is no
// domain, so a protocol such as "file:///" is followed by the file name directly.
QString BuildUrl(const FieldValues &values);

class url_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::url_tag;
    url_tag(AppContext &ctx, QWidget *owner);

    QRadioButton *OptionButton(int number) const; // 1 to 10

    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void OnLoad() override;
    void OnActivate(bool showing) override;
    bool OnOk() override;
    void OnCancel() override;

private:
    void OnOptionChosen(const ProtocolOption &option);
    QList<QRadioButton *> options_;
};
