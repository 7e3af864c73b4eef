// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Message.h"

#include <QString>
#include <QXmlStreamReader>

#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// An XML document from a teacher's file (a workbook's part, a question bank, a vocabulary file)
// read with the limits that keep a hostile one cheap, each refused as a reading error:
// - a document type that declares anything itself: its entities are how an "XML bomb" expands a
//   small file into gigabytes, and its attribute defaults cost Qt's reader time with the square of
//   their number (one that only names an outside DTD is harmless: that is never read);
// - an element with more than 100 attributes, namespace declarations aside: Qt's reader compares
//   each with every other;
// - elements nested more than 256 deep, or more than 128 namespace declarations in force at once:
//   Qt's reader looks each prefix up through every declaration in force.
// The first two are checked on the text before Qt's reader sees it, the others as it reads. Every
// read goes through readNext(), never through QXmlStreamReader's own skipping and text reading, so
// that nothing passes unchecked and no nesting recurses. The text is handed to Qt's reader a piece
// at a time, as it reads: given all at once, it would hold all of it again in UTF-16.
class SafeXmlReader
{
public:
    // bytes must outlive the reader.
    explicit SafeXmlReader(std::string_view bytes);

    // The next token; Invalid once an error is raised.
    QXmlStreamReader::TokenType readNext();
    // Advances to the document's top element; false at an error or the end.
    bool readToTopElement();
    // The next child of the current element; false at its end, an error or the end.
    bool readNextStartElement();
    // Reads past the end of the current element.
    void skipCurrentElement();
    // The text of the current element and of every element inside it, up to its end.
    QString readElementText();

    // Of the current element: its local name, and the value of its attribute of that local name
    // whatever the prefix ("table:name" as "name"), empty when it has none.
    QStringView name() const { return xml_.name(); }
    QString attribute(QStringView localName) const;
    // Of the current text or entity reference.
    QStringView text() const { return xml_.text(); }
    // How many elements are open, the current one included.
    int depth() const { return depth_; }
    qint64 lineNumber() const;

    bool hasError() const { return xml_.hasError(); }
    // Stops the reading with reason, which error() then gives.
    void raiseError(const Message &reason);
    // "line 12: Opening and ending tag mismatch.": a refusal of its own in the player's language,
    // one of Qt's XML parser as Qt words it.
    Message error() const;

private:
    // Hands Qt's reader the next piece of the text; false when all of it was.
    bool feed();
    void checkStartElement();

    std::string_view bytes_;
    QString decoded_; // the document when it is in UTF-16 or UTF-32, read instead of bytes_
    qsizetype fed_ = 0;
    QXmlStreamReader xml_;
    int depth_ = 0;
    int namespacesInForce_ = 0;
    std::vector<int> declaredByOpenElements_;
    qint64 refusedLine_ = 0; // of a refusal before reading
    Message reason_;         // of a refusal of its own, before or while reading
};

} // namespace quorinth
