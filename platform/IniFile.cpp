#include "platform/IniFile.h"

#include "platform/SafeFile.h"
#include "platform/Win1252.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace {

bool sameName(const QString& a, const QString& b)
{
    // Only A-Z and a-z fold, as everywhere else in the program.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        const auto fold = [](char16_t c) {
            return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
        };
        if (fold(x) != fold(y))
            return false;
    }
    return true;
}

// The text of the file, or nothing when a byte-order mark names an encoding the bytes do not
// follow: such a file is unreadable, never read as empty and written back.
std::optional<QString> decode(const QByteArray& bytes)
{
    struct Mark {
        QByteArrayView bytes;
        QStringDecoder::Encoding encoding;
    };
    // UTF-32LE starts with the UTF-16LE mark, so it is looked for first.
    static const Mark marks[] = {
        {QByteArrayView("\xFF\xFE\x00\x00", 4), QStringDecoder::Utf32LE},
        {QByteArrayView("\x00\x00\xFE\xFF", 4), QStringDecoder::Utf32BE},
        {QByteArrayView("\xEF\xBB\xBF", 3), QStringDecoder::Utf8},
        {QByteArrayView("\xFF\xFE", 2), QStringDecoder::Utf16LE},
        {QByteArrayView("\xFE\xFF", 2), QStringDecoder::Utf16BE},
    };
    for (const Mark& mark : marks) {
        if (!QByteArrayView(bytes).startsWith(mark.bytes))
            continue;
        const QByteArrayView payload = QByteArrayView(bytes).sliced(mark.bytes.size());
        QStringDecoder decoder(mark.encoding, QStringDecoder::Flag::Stateless);
        const QString text = decoder(payload);
        // The decoder lets some faults through as replacement characters (a code past U+10FFFF,
        // a last odd byte): the text must give back the very bytes it came from.
        QStringEncoder encoder(mark.encoding, QStringEncoder::Flag::Stateless);
        const QByteArray again = encoder(text);
        if (decoder.hasError() || encoder.hasError() || payload != QByteArrayView(again))
            return std::nullopt;
        return text;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    // A file saved by hand in the Windows code page is not UTF-8: read it in that code page, so
    // rewriting it does not turn its accented letters into replacement characters.
    if (decoder.hasError())
        return Win1252::decode(bytes);
    return text;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

IniFile::IniFile(const QString& fileName) : m_fileName(fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return;
    // A pipe in place of the file would block the open for good.
    if (!SafeFile::isRegularOrMissing(fileName)) {
        m_unreadable = true;
        m_error = SafeFile::notRegularError(fileName);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_unreadable = true;
        m_error = file.errorString();
        return;
    }
    read(file);
}

void IniFile::read(QIODevice& device)
{
    m_sections.clear();
    m_unreadable = false;
    const std::optional<QString> text = decode(device.readAll());
    if (!text) {
        m_unreadable = true;
        m_error = QStringLiteral("the text of the file cannot be decoded");
        return;
    }
    parse(*text);
}

IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    IniFile ini;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    ini.read(buffer);
    return ini;
}

void IniFile::parse(const QString& text)
{
    Section* current = nullptr;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            current = nullptr;
            for (Section& s : m_sections)
                if (sameName(s.name, name))
                    current = &s; // a repeated section adds to the first one
            if (!current) {
                m_sections.append(Section{name, {}});
                current = &m_sections.last();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!current || eq < 0)
            continue;
        current->entries.append(Entry{line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
}

const IniFile::Entry* IniFile::findEntry(const QString& section, const QString& key) const
{
    for (const Section& s : m_sections) {
        if (!sameName(s.name, section))
            continue;
        for (const Entry& e : s.entries)
            if (sameName(e.key, key))
                return &e;
    }
    return nullptr;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    const Entry* e = findEntry(section, key);
    return e ? e->value : defaultValue;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // A line break would end the line early and plant what follows as a key or section of its
    // own.
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        return false;
    Section* target = nullptr;
    for (Section& s : m_sections)
        if (sameName(s.name, section))
            target = &s;
    if (!target) {
        m_sections.append(Section{section, {}});
        target = &m_sections.last();
    }
    for (Entry& e : target->entries) {
        if (sameName(e.key, key)) {
            e.value = value;
            return true;
        }
    }
    target->entries.append(Entry{key, value});
    return true;
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const Section& s : m_sections) {
        text += u'[' + s.name + QStringLiteral("]\n");
        for (const Entry& e : s.entries)
            text += e.key + u'=' + e.value + u'\n';
        text += u'\n';
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool IniFile::write(QIODevice& device) const
{
    const QByteArray bytes = toBytes();
    return device.write(bytes) == bytes.size();
}

bool IniFile::release()
{
    if (m_unreadable)
        return false; // never replace a file whose content we could not see
    if (!SafeFile::write(m_fileName, toBytes(), &m_error))
        return false;
    m_error.clear();
    return true;
}
