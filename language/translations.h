#pragma once

// The program in the user's language: its own translation and Qt's for its dialogs, chosen
// from the languages the desktop asks for, and the jumpers' words in that language.

#include "reader.h"
#include "words.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <string>
#include <string_view>

namespace orvex {

/// The program's translation and Qt's own for the first of `locale`'s languages
/// (`QLocale::uiLanguages`: LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the program speaks;
/// none where English, or C, comes first. "de_AT" finds German. Loading needs no application;
/// `install` puts them in the running one.
class Translations
{
public:
    /// For the user's environment: as `Translations(QLocale::system())`, but English where the
    /// messages' locale is C or POSIX, whatever LANGUAGE asks for, as GNU gettext has it
    /// (scripts set LC_ALL=C to read English).
    Translations();
    explicit Translations(const QLocale& locale);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    /// Makes the running application speak the language (its `tr()` and Qt's dialogs).
    void install();

    /// The language loaded ("de"), or empty: the program's own English.
    [[nodiscard]] QString language() const { return m_language; }

    /// `source` of `context` in the language, without an application to install it in.
    [[nodiscard]] QString translate(const char* context, const char* source) const;

private:
    void load(const QLocale& locale);

    QTranslator m_program;
    QTranslator m_qt;
    QString m_language;
    bool m_qtLoaded = false;
};

/// The languages the program speaks besides English, as their translations are named ("de").
[[nodiscard]] QStringList translatedLanguages();

/// The jumpers' words in the language of the translation installed in the application (the
/// chart's English where none is): for the screen reader, the clipboard, the reading's answer,
/// `--show` and `--identify`.
[[nodiscard]] Vocabulary JumperWords();

/// Text typed by a person, folded once as the jumpers' reader takes it (reader.h): the
/// compatibility form (full-width "ＪＰ１０" is "JP10"), letters beyond ASCII case-folded,
/// accents on Latin letters dropped, every dash a "-", and words of different scripts apart.
[[nodiscard]] std::string FoldedForReading(const QString& typed);

/// The words the jumpers' reader takes in the user's language, folded (it takes the English
/// ones whatever the language).
[[nodiscard]] Lexicon ReaderLexicon();

/// A red caption's help text (drawing/elements.cpp) in the user's language.
[[nodiscard]] QString helpText(std::string_view text);

} // namespace orvex
