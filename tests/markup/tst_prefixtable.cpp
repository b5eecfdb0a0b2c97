// The prefix tree gives what trying an ordered table of prefixes row by row gives, for every text
// over an alphabet made to catch the cases that matter: prefixes of one another in either order,
// exceptions, texts shorter than a prefix, and letters whose case folding is not ASCII's.
#include "markup/prefixtable.h"
#include "support/testregistry.h"

#include <QTest>
#include <array>

namespace
{

constexpr auto kRows = std::to_array<PrefixRow>({
    {u"<a "},
    {u"<ab", u"<abc"},
    {u"<A"}, // a shorter prefix after a longer one: wins where the longer one does not
    {u"</a>"},
    {u"<ab"}, // the same prefix again: never reached while the first one matches
    {u"<b>"},
    {u"<bc", u"<bc>"},
    {u"<s"},      // the long s folds to s
    {u"<k"},      // so does the Kelvin sign to k
    {u"<\u00E9"}, // é, and É folds to it
    {u"<"},       // everything else that begins with a less-than sign
});

int OrderedScan(QStringView text)
{
    for (int i = 0; i < int(kRows.size()); ++i) {
        const PrefixRow &row = kRows[size_t(i)];
        if (text.startsWith(QStringView(row.prefix), Qt::CaseInsensitive) &&
            !(row.unless && text.startsWith(QStringView(row.unless), Qt::CaseInsensitive)))
            return i;
    }
    return -1;
}

} // namespace

class TstPrefixTable : public QObject
{
    Q_OBJECT
private slots:
    void matchesTheOrderedTableForEveryText()
    {
        const PrefixTable table(kRows);
        const QString alphabet = QStringLiteral("<a/Bbc> s\u017FkK\u212A\u00E9\u00C9");
        QStringList texts{QString()};
        int checked = 0;
        for (int length = 1; length <= 5; ++length) {
            QStringList longer;
            for (const QString &text : std::as_const(texts))
                for (QChar c : alphabet)
                    if (length > 1 || c == u'<' || c == u'a') // most texts begin as tags do
                        longer.append(text + c);
            texts = longer;
            for (const QString &text : std::as_const(texts)) {
                ++checked;
                if (table.Match(text) != OrderedScan(text))
                    QFAIL(qPrintable(QStringLiteral("\"%1\": row %2, the ordered table gives %3")
                                         .arg(text)
                                         .arg(table.Match(text))
                                         .arg(OrderedScan(text))));
            }
        }
        QVERIFY(checked > 100000);
    }
};

QV_REGISTER_TEST(TstPrefixTable)
#include "tst_prefixtable.moc"
