#pragma once

#include <QList>
#include <QString>

class QIODevice;

// A settings file of [sections] and key=value lines, held whole in memory.
//
// The constructor reads the whole file (a missing file gives an empty object). Reads and writes
// work on memory only; release() writes the whole content back, even when nothing changed. The
// destructor writes nothing, so an object that is dropped without release() leaves the file as it
// was. Section and key names match without regard to the case of A-Z.
//
// Reading: blanks around lines, keys and values are ignored, as are lines beginning with ";",
// lines before the first section and lines that are neither a section nor a key=value pair; none
// of them is written back. UTF-8 unless a byte-order mark names UTF-16 or UTF-32; a file without a
// mark that is not valid UTF-8 is read in the Windows code page. A file that is not a regular
// file, or whose bytes do not follow the encoding its mark names, is unreadable.
// Writing: UTF-8 with a byte-order mark, each section as its [name] line, its key=value lines in
// order and one empty line; the file is replaced atomically, so a failed write leaves the old one.
class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(const QString& fileName);

    QString fileName() const { return m_fileName; }
    // The file exists but could not be read or decoded: the object is empty and release() writes
    // nothing.
    bool readFailed() const { return m_unreadable; }

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    // Changes the value of the key, adding the section and the key at the end when missing. A
    // name or value holding a line break is refused: false, and nothing changes.
    bool writeString(const QString& section, const QString& key, const QString& value);

    // Writes the whole content back to the file; false when it could not be written. A file that
    // exists but could not be read is never overwritten.
    bool release();
    QString errorString() const { return m_error; }

    // The same reading and writing on any device, for files and for tests.
    void read(QIODevice& device);
    bool write(QIODevice& device) const;
    static IniFile fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };

    void parse(const QString& text);
    const Entry* findEntry(const QString& section, const QString& key) const;

    QString m_fileName;
    QList<Section> m_sections;
    bool m_unreadable = false;
    QString m_error;
};
