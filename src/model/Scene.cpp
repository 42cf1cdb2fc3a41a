/*
 * Keeps the parallel arrays of a scene's arrows and tags at one length per group, and tests
 * whether its numbers fit 16 bits. The Reset pair discards the contents, the Size pair keeps what
 * still fits. ArrowBound and TagBound read the length of one array only, so an array left out of
 * these methods would fall out of step with them.
 */
#include "model/Scene.h"

namespace quorvane {

void Scene::ResetArrowArrays(int upperBound)
{
    // Built at their final size: no array is allocated twice.
    const qsizetype n = qsizetype(upperBound) + 1;
    ArrowColorArray = QList<QString>(n);
    ArrowBlinkingArray = QList<bool>(n, false);
    ArrowDirectionArray = QList<QString>(n);
    ArrowStartTopArray = QList<qint32>(n, 0);
    ArrowStartLeftArray = QList<qint32>(n, 0);
    ArrowSizeArray = QList<QString>(n);
    ArrowVisible = QList<bool>(n, false);
    ArrowText = QList<QString>(n);
}

void Scene::ResetTagArrays(int upperBound)
{
    // Bound 0 leaves only element 0, which stands for no tag; bound 3 makes four elements, tags 1
    // to 3.
    const qsizetype n = qsizetype(upperBound) + 1;
    lblTagStartLeft = QList<qint32>(n, 0);
    lblTagStartTop = QList<qint32>(n, 0);
    TagVisible = QList<bool>(n, false);
    TagVerbage = QList<QString>(n);
    TagToolTip = QList<QString>(n);
}

void Scene::SizeArrowArrays(int upperBound)
{
    // Going from bound 5 to 2 drops elements 3 to 5; growing again gives blanks, not the old
    // values.
    const qsizetype n = qsizetype(upperBound) + 1;
    ArrowColorArray.resize(n);
    ArrowBlinkingArray.resize(n, false);
    ArrowDirectionArray.resize(n);
    ArrowStartTopArray.resize(n, 0);
    ArrowStartLeftArray.resize(n, 0);
    ArrowSizeArray.resize(n);
    ArrowVisible.resize(n, false);
    ArrowText.resize(n);
}

void Scene::SizeTagArrays(int upperBound)
{
    const qsizetype n = qsizetype(upperBound) + 1;
    lblTagStartLeft.resize(n, 0);
    lblTagStartTop.resize(n, 0);
    TagVisible.resize(n, false);
    TagVerbage.resize(n);
    TagToolTip.resize(n);
}

bool Scene::HoldsWideValues() const
{
    // Both limits still fit: 32767 is not wide, 32768 is.
    const auto wide = [](qint32 v) { return v < -32768 || v > 32767; };
    for (const QList<qint32>* list :
         {&ArrowStartTopArray, &ArrowStartLeftArray, &lblTagStartLeft, &lblTagStartTop})
        for (qint32 v : *list)
            if (wide(v))
                return true;
    for (qint32 v : {HorizMax, HorizMin, HorizChange, VertMax, VertMin, VertValue, VertChange,
                     Image1Left, Image1Top})
        if (wide(v))
            return true;
    return false;
}

}  // namespace quorvane
