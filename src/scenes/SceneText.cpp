// The scene text typed under the picture, its font and colour, and the
// information text edited in the panel.
#include "canvas/SceneTextFont.h"
#include "documents/ProjectFile.h"
#include "scenes/TextBoxes.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

quint32 BgrOf(const QColor& c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

}  // namespace

void frmMain::txtOperatorMsg_Change()
{
    Scene* s = CanvasScene();
    if (!s)
        return;
    // What the user types stays within what a file can hold; cutting the
    // excess changes the box again, and that change stores the text.
    if (!ShowingScene && KeepBoxWithin(txtOperatorMsg, MaxTextLength, 1))
        return;
    KeepBoxWrap(txtOperatorMsg);
    // The box ends lines with a bare line feed; the scene holds CR LF.
    QString text = txtOperatorMsg->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    s->SceneText = text;
    const QFont f = txtOperatorMsg->font();
    StoreSceneTextFont(*s, f.family(), f.pointSizeF(), f.bold(), f.italic(),
                       BgrOf(txtOperatorMsg->textColor()));
}

void frmMain::mnuShowFonts_Click()
{
    const std::optional<QFont> chosen = Plat.ChooseFont(txtOperatorMsg->font());
    if (!chosen)
        return;
    CommonDialog1Font = *chosen;
    txtOperatorMsg->setFont(*chosen);
    txtOperatorMsg->setCurrentFont(*chosen);
    txtOperatorMsg_Change();
}

void frmMain::mnuTextColor_Click()
{
    const std::optional<QColor> chosen = Plat.ChooseColor(CommonDialog1Color);
    if (!chosen)
        return;
    CommonDialog1Color = *chosen;
    // Recolour the whole text; setting it again runs the change handling.
    const QString text = txtOperatorMsg->toPlainText();
    txtOperatorMsg->setTextColor(*chosen);
    txtOperatorMsg->setPlainText(text);
    txtOperatorMsg_Change();
}

void frmMain::mnuInformation_Click()
{
    Scene* s = CanvasScene();
    if (!s)
        return;
    OpenEditPanel({.Use = PanelUse::SceneInformation,
                   .Text = DecodeLineBreaks(s->Information),
                   .Caption = QStringLiteral("TITLE: ") + s->SceneName});
}

void frmMain::cmdUpdate_Click()
{
    Scene* s = CanvasScene();
    QString text = txtSceneSave->toPlainText();
    ShowBoxText(txtInfoRead,
                QStringLiteral("TITLE: ") + (s ? s->SceneName : QString()) + NewLine + text);
    // Each line break is held as "~~" and its line feed.
    text.replace(QLatin1Char('\n'), QStringLiteral("~~\n"));
    if (text.startsWith(QLatin1String("TITLE: "))) {
        // A pasted title line goes, with its line break; a title without a
        // break leaves nothing to keep.
        const qsizetype p = text.indexOf(QLatin1String("~~")) + 1;
        const qsizetype keep = text.size() - (p + 2);
        text = keep > 0 ? text.right(keep) : QString();
    }
    if (s)
        s->Information = text;
    CloseEditPanel();
    lstSceneNames->setFocus();
    lblSceneName->hide();
}

void frmMain::txtSceneSave_Change()
{
    // Every use of the panel stores at most MaxTextLength characters; counting
    // each line break as the three of an information text covers them all.
    if (KeepBoxWithin(txtSceneSave, MaxTextLength, 2))
        return;
    KeepBoxWrap(txtSceneSave);
}
