#include "model/Scene.h"

namespace quorvane {

void Scene::ResetArrowArrays(int upperBound)
{
    ArrowColorArray.clear();
    ArrowBlinkingArray.clear();
    ArrowDirectionArray.clear();
    ArrowStartTopArray.clear();
    ArrowStartLeftArray.clear();
    ArrowSizeArray.clear();
    ArrowVisible.clear();
    ArrowText.clear();
    SizeArrowArrays(upperBound);
}

void Scene::ResetTagArrays(int upperBound)
{
    lblTagStartLeft.clear();
    lblTagStartTop.clear();
    TagVisible.clear();
    TagVerbage.clear();
    TagToolTip.clear();
    SizeTagArrays(upperBound);
}

void Scene::SizeArrowArrays(int upperBound)
{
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

}  // namespace quorvane
