#include "fonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <mutex>
#include <string>
#include <thread>

#include <fontconfig/fontconfig.h>

#include <cmath>

namespace orvex {
namespace {

struct Family {
    const char* wanted;      // the family the board was drawn with
    const char* lookAlike;   // the free family that stands in for it
    const char* regularFile; // the look-alike, built into the program
    const char* boldFile;    // nullptr: the board never uses it bold
    bool ownCopyOnly;        // the program's copy, whatever the machine has
};

enum FamilyId { Bookman, SansSerif, Serif };

constexpr std::array<Family, 3> kFamilies = {{
    // TeX Gyre Bonum with TrueType outlines (tools/truetypefont): a CFF glyph costs FreeType
    // some fifteen times as much to load, about 5 ms of the first frame. Always the program's
    // copy, so that the serif is the same everywhere and never the slower CFF one.
    {"Bookman Old Style", "ORVEX Bonum", ":/fonts/orvexbonum-regular.ttf",
     ":/fonts/orvexbonum-bold.ttf", true},
    {"MS Sans Serif", "Liberation Sans", ":/fonts/LiberationSans-Regular.ttf", nullptr, false},
    {"Times New Roman", "Liberation Serif", ":/fonts/LiberationSerif-Regular.ttf", nullptr, false},
}};

QString resolveFamily(const Family& f, const QStringList& installed)
{
    // An exact look-up in the family list; hasFamily() would also ask fontconfig for aliases,
    // which costs a few milliseconds at start-up and could hand back a different design.
    if (!f.ownCopyOnly && installed.contains(QString::fromLatin1(f.wanted), Qt::CaseInsensitive))
        return QString::fromLatin1(f.wanted);
    // The same look-alike installed on the machine draws the same: no need to load ours.
    if (installed.contains(QString::fromLatin1(f.lookAlike), Qt::CaseInsensitive))
        return QString::fromLatin1(f.lookAlike);
    QString name;
    for (const char* file : {f.regularFile, f.boldFile}) {
        if (!file)
            continue;
        // The font database keeps the bytes; hand it the resource's own, uncompressed, data
        // rather than a copy of the file.
        const QResource resource(QString::fromLatin1(file));
        const int handle =
            resource.compressionAlgorithm() == QResource::NoCompression
                ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                    reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
                : QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(handle);
        if (name.isEmpty() && !families.isEmpty())
            name = families.constFirst();
    }
    return name.isEmpty() ? QString::fromLatin1(f.wanted) : name; // else the nearest match
}

// The font configuration read ahead (readFontConfigurationAhead), joined before first use or,
// if the fonts are never used, when the program ends.
struct ReadAhead {
    std::thread thread;
    ~ReadAhead() { wait(); }
    void wait()
    {
        if (thread.joinable())
            thread.join();
    }
};
ReadAhead g_readAhead;

// For letters the board's serif lacks (Cyrillic), the same Bookman design where the machine
// has it, before whatever else fontconfig would pick: a rule of the machine's font
// configuration, read only when such a letter is drawn. (A second family on each QFont would
// have the fallbacks looked up for every font at start-up: some 3 M instructions.)
void preferBookmanForMissingLetters()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const std::string rules =
            std::string(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><alias binding="same"><family>)")
            + kFamilies[Bookman].lookAlike
            + "</family><accept><family>URW Bookman</family></accept></alias></fontconfig>";
        FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                       reinterpret_cast<const FcChar8*>(rules.c_str()), FcFalse);
    });
}

// All families at once, on first use: every added application font empties Qt's font cache,
// so registering one family after another family's faces were loaded would load them twice.
QString familyName(FamilyId id)
{
    static const std::array<QString, kFamilies.size()> resolved = [] {
        g_readAhead.wait();
        preferBookmanForMissingLetters();
        const QStringList installed = QFontDatabase::families();
        std::array<QString, kFamilies.size()> names;
        for (std::size_t i = 0; i < kFamilies.size(); ++i)
            names[i] = resolveFamily(kFamilies[i], installed);
        return names;
    }();
    return resolved[id];
}

// Points of the 96-dpi design to pixels: 8.25 pt is 11 px, 9 pt is 12 px, 6 pt is 8 px.
constexpr int pixels(double points)
{
    // Sizes are positive, so adding a half rounds to the nearest (std::lround is not constexpr).
    return int(points * 96.0 / 72.0 + 0.5); // NOLINT(bugprone-incorrect-roundings)
}

QFont makeFont(FamilyId family, double points, bool bold)
{
    QFont font(familyName(family));
    font.setPixelSize(pixels(points));
    font.setBold(bold);
    // Unhinted outlines keep text the same width at every scale, on screen and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Plain Latin captions need no OpenType shaping: skipping it (and with it kerning and
    // ligatures, which the board's captions never had) saves most of the text layout cost.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
    return font;
}

} // namespace

void readFontConfigurationAhead()
{
    // FcInit() loads the configuration that the font database reads when first used; a second
    // call, from the toolkit, finds it loaded.
    if (!g_readAhead.thread.joinable())
        g_readAhead.thread = std::thread([] {
            FcInit();
            preferBookmanForMissingLetters();
        });
}

QFont boardFont(FontId id)
{
    switch (id) {
    case FontId::Window:
        return makeFont(Bookman, 8.25, false);
    case FontId::WindowBold:
        return makeFont(Bookman, 8.25, true);
    case FontId::Title:
        return makeFont(Bookman, 9, false);
    case FontId::SansSerif:
        return makeFont(SansSerif, 8.25, false);
    case FontId::TimesRoman:
        return makeFont(Serif, 8.25, false);
    case FontId::SmallSerif:
        return makeFont(Serif, 6, false);
    }
    return makeFont(Bookman, 8.25, false);
}

CaptionLayout::Face& CaptionLayout::face(FontId id)
{
    std::optional<Face>& made = m_faces.at(std::size_t(id));
    if (!made) {
        // The caption-only sizes, from the family's engine at the size in use.
        FontId base = id;
        if (id == FontId::Title)
            base = FontId::Window;
        else if (id == FontId::SmallSerif)
            base = FontId::TimesRoman;
        const QFont wanted = boardFont(id);
        QRawFont font = QRawFont::fromFont(boardFont(base));
        if (base != id)
            font.setPixelSize(wanted.pixelSize());
        made = Face{font, {}};
    }
    return *made;
}

LaidOutCaption CaptionLayout::layout(FontId id, const QString& caption)
{
    Face& f = face(id);
    const QList<uint> letters = caption.toUcs4();
    if (!std::all_of(letters.begin(), letters.end(),
                     [&f](uint c) { return f.font.supportsCharacter(c); })) {
        QTextLayout text(caption, boardFont(id));
        QTextOption option;
        option.setUseDesignMetrics(false);
        text.setTextOption(option);
        text.beginLayout();
        QTextLine line = text.createLine();
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, 0));
        text.endLayout();
        return {caption, text.glyphRuns(),
                QSizeF(line.naturalTextWidth(), std::ceil(line.height()))};
    }
    const QList<quint32> glyphs = f.font.glyphIndexesForString(caption);
    // Each glyph's advance is measured once per face: the engine loads the whole glyph to
    // measure it.
    QList<quint32> unmeasured;
    for (quint32 glyph : glyphs)
        if (!f.advances.contains(glyph) && !unmeasured.contains(glyph))
            unmeasured.append(glyph);
    if (!unmeasured.isEmpty()) {
        const QList<QPointF> measured = f.font.advancesForGlyphIndexes(unmeasured);
        for (qsizetype i = 0; i < unmeasured.size() && i < measured.size(); ++i)
            f.advances.insert(unmeasured[i], measured[i].x());
    }
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF pen(0, f.font.ascent());
    for (quint32 glyph : glyphs) {
        positions.append(pen);
        pen.rx() += f.advances.value(glyph);
    }
    QGlyphRun run;
    run.setRawFont(f.font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // The box a text layout gives the caption: as wide as the advances, and wider by the last
    // glyph's overhang where its ink goes past its (whole-pixel) advance; as high as the line
    // and its leading, rounded up.
    qreal width = pen.x();
    if (!glyphs.isEmpty()) {
        const QRectF ink = f.font.boundingRect(glyphs.constLast());
        const qreal overhang = ink.right() - qRound(f.advances.value(glyphs.constLast()));
        width += std::max<qreal>(0, overhang);
    }
    const qreal height = std::ceil(f.font.ascent() + f.font.descent() + f.font.leading());
    run.setBoundingRect(QRectF(0, 0, width, height));
    return {caption, {run}, QSizeF(width, height)};
}

} // namespace orvex
