#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quorvane {

// A font field of a scene: unset, or one value kept as its text form. Values
// typed through the scene-text box and values read from a file both end up as
// text; users convert on use (see canvas/SceneTextFont.h).
using OptionalValue = std::optional<QString>;

// One scene of a project, in the field order of the project file. Positions and
// sizes are twips, held in 32 bits: a phone photo is far wider than 32767 twips. Element 0 of every arrow and tag array stands for no element.
struct Scene {
    QString SceneName;
    QString CheckBox;  // "True", "False" or empty (unchecked)
    QString PicName;
    QList<QString> ArrowColorArray{QString()};
    QList<bool> ArrowBlinkingArray{false};
    QList<QString> ArrowDirectionArray{QString()};
    QList<qint32> ArrowStartTopArray{0};
    QList<qint32> ArrowStartLeftArray{0};
    QList<QString> ArrowSizeArray{QString()};
    QList<qint32> lblTagStartLeft{0};
    QList<qint32> lblTagStartTop{0};
    QList<bool> TagVisible{false};
    QList<QString> TagVerbage{QString()};
    QList<QString> TagToolTip{QString()};
    QList<bool> ArrowVisible{false};
    qint32 HorizMax = 0;
    qint32 HorizMin = 0;
    qint32 HorizValue = 0;
    qint32 HorizChange = 0;
    qint32 VertMax = 0;
    qint32 VertMin = 0;
    qint32 VertValue = 0;
    qint32 VertChange = 0;
    qint32 Image1Left = 0;
    qint32 Image1Top = 0;
    QString SceneText;
    QString Information;
    OptionalValue SceneTextFontName;
    OptionalValue SceneTextFontSize;
    OptionalValue SceneTextFontBold;
    OptionalValue SceneTextFontItalic;
    OptionalValue SceneTextFontColor;
    QList<QString> ArrowText{QString()};
    qint16 ZoomBuffer = 0;

    bool operator==(const Scene&) const = default;

    // Upper bounds of the two array groups (all arrays of a group share one).
    int ArrowBound() const { return int(ArrowVisible.size()) - 1; }
    int TagBound() const { return int(lblTagStartLeft.size()) - 1; }

    // Whether a place, size or scroll value lies outside 16 bits, which a
    // program that reads them as 16-bit numbers refuses. HorizValue was
    // always 32-bit and does not count.
    bool HoldsWideValues() const;

    // Re-create the arrow or tag group with the given upper bound, every element
    // empty, 0 or false.
    void ResetArrowArrays(int upperBound);
    void ResetTagArrays(int upperBound);
    // Give every array of the group the upper bound, keeping the elements that
    // stay; new elements are empty, 0 or false.
    void SizeArrowArrays(int upperBound);
    void SizeTagArrays(int upperBound);
};

// The scenes of one open file, in list order.
using SceneTable = QList<Scene>;

}  // namespace quorvane
