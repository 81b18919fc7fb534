/*
 * Translates the report viewer's setting between its stored form, a 60-character field, and the
 * dialog's options. Loading tests the stored text against the keywords and the paths found on this
 * machine, then passes it through StoredEditorChoice, so what is loaded and what is saved have the
 * same form. An option's number, less kFirstWordProcessor, is the index both into WordProcessors()
 * and into FoundEditors, so those two must keep the same order.
 */
#include "editor/EditorChoice.h"

#include "platform/Win1252.h"

#include <QStandardPaths>

namespace {

// The first eight characters ShowReport reads, in capitals, of every keyword it knows.
constexpr const char* kKeywords[] = {"RICHEDIT", "SIMPLE E", "TO PRINT", "ASSOCIAT", "TENVEDIT"};

bool isKeyword(const QString& text)
{
    // Each keyword is exactly eight characters, so shorter text never matches, while anything
    // after the eighth is ignored.
    const QString head = text.left(8).toUpper();
    for (const char* keyword : kKeywords)
        if (head == QLatin1String(keyword))
            return true;
    return false;
}

} // namespace

const std::array<WordProcessor, kWordProcessors>& WordProcessors()
{
    static const std::array<WordProcessor, kWordProcessors> list = {{
        {"LibreOffice Writer", "lowriter"},
        {"AbiWord", "abiword"},
        {"Calligra Words", "calligrawords"},
        {"FocusWriter", "focuswriter"},
    }};
    return list;
}

FoundEditors FindWordProcessors()
{
    FoundEditors found;
    for (int i = 0; i < kWordProcessors; ++i) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(WordProcessors()[i].program));
        // A path the configuration cannot keep whole would name another program once stored.
        if (EditorPathFits(path))
            found[i] = path;
    }
    return found;
}

QString EditorOptionCaption(int option)
{
    // Options 2 to 5 become indexes 0 to 3; option 4 reads entry 2.
    if (option >= kFirstWordProcessor && option < kFirstWordProcessor + kWordProcessors)
        return QString::fromLatin1(WordProcessors()[option - kFirstWordProcessor].caption);
    switch (option) {
    case kOwnEditorOption: return QStringLiteral("Tenvora's Rich Text Editor");
    case kSimpleEditorOption: return QStringLiteral("Tenvora's Simple Editor");
    case kPrinterOption: return QStringLiteral("Send output directly to the printer");
    case kAssociatedOption: return QStringLiteral("Any editor associated to the RTF format");
    default: return QString();
    }
}

QString EditorOptionText(int option, const FoundEditors& found)
{
    if (option >= kFirstWordProcessor && option < kFirstWordProcessor + kWordProcessors)
        return found[option - kFirstWordProcessor];
    switch (option) {
    case kOwnEditorOption: return QStringLiteral("RICHEDIT");
    case kSimpleEditorOption: return QStringLiteral("SIMPLE EDITOR");
    case kPrinterOption: return QStringLiteral("TO PRINTER");
    case kAssociatedOption: return QStringLiteral("ASSOCIATED");
    default: return QString();
    }
}

LoadedEditorChoice LoadEditorChoice(const QString& stored, const FoundEditors& found)
{
    LoadedEditorChoice loaded;
    QString choice = stored;
    // Captures `choice` by reference, so the tests further down see the replacement made for an
    // unset or old choice.
    const auto head = [&choice](int n) { return choice.left(n).toUpper(); };
    if (head(8) == u"RICHEDIT")
        loaded.option = kOwnEditorOption;
    // Tested after "RICHEDIT": the choice becomes the own editor, but no option is chosen for it.
    if ((!choice.isEmpty() && choice.front() == QChar(0)) || head(8) == u"TENVEDIT")
        choice = QStringLiteral("RICHEDIT");
    if (head(13) == u"SIMPLE EDITOR")
        loaded.option = kSimpleEditorOption;
    // The stored value is padded with blanks, which would keep it from equalling a found path.
    const QString path = choice.trimmed();
    // The check for an empty path matters: a blank choice trims to nothing and would otherwise
    // match a word processor that was not found.
    for (int i = 0; i < kWordProcessors; ++i)
        if (!found[i].isEmpty() && path == found[i])
            loaded.option = kFirstWordProcessor + i;
    if (head(8) == u"TO PRINT")
        loaded.option = kPrinterOption;
    if (head(8) == u"ASSOCIAT")
        loaded.option = kAssociatedOption;
    loaded.stored = StoredEditorChoice(choice);
    // The name box shows the choice without the blanks that pad it to its width: the user types
    // on after the text.
    QString text = loaded.stored;
    while (text.endsWith(u' '))
        text.chop(1);
    loaded.text = text;
    return loaded;
}

QString StoredEditorChoice(const QString& text)
{
    const QString kept = isKeyword(text) ? text.toUpper() : text;
    // "richedit" becomes "RICHEDIT" and 52 blanks. The `true` also cuts longer text, so the result
    // is 60 characters in either case.
    return kept.leftJustified(kEditorChoiceWidth, u' ', true);
}

bool EditorPathFits(const QString& path)
{
    if (path.size() > kEditorChoiceWidth)
        return false;
    // A '?' from the conversion marks a character without a place in Windows-1252, unless the path
    // itself has a question mark there.
    for (QChar c : path)
        if (c != u'?' && plat::toWin1252(c) == '?')
            return false;
    return true;
}
