#include "scenes/SceneTextsController.h"

#include <QPlainTextEdit>
#include <QTextEdit>

#include "canvas/SceneTextFont.h"
#include "documents/ProjectFile.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "scenes/TextBoxes.h"
#include "undo/UndoTransaction.h"

namespace quorvane {

namespace {

quint32 BgrOf(const QColor& c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

}  // namespace

SceneTextsController::SceneTextsController(AppState& session, Platform& platform,
                                           UndoTransactions& transactions, QTextEdit& sceneText,
                                           QPlainTextEdit& information, Hooks hooks)
    : Session(session), Plat(platform), SceneText(sceneText), Information(information),
      Ask(std::move(hooks))
{
    // Typing is a step of its own, named after what it changed.
    Typing =
        QObject::connect(&SceneText, &QTextEdit::textChanged, &SceneText, [this, &transactions] {
            const UndoTransaction typing(transactions, QString());
            StoreSceneText();
        });
}

SceneTextsController::~SceneTextsController()
{
    QObject::disconnect(Typing);
}

Scene* SceneTextsController::ShownScene()
{
    if (Session.CurrentSceneIndex < 0 || Session.CurrentSceneIndex >= Session.CurrentScenes.size())
        return nullptr;
    return &Session.CurrentScenes[Session.CurrentSceneIndex];
}

void SceneTextsController::TakeDialogLookFromBox()
{
    DialogFont = SceneText.font();
    DialogColor = SceneText.textColor();
}

void SceneTextsController::StoreSceneText()
{
    Scene* s = ShownScene();
    if (!s)
        return;
    // What the user types stays within what a file can hold; cutting the
    // excess changes the box again, and that change stores the text.
    if (!Session.ShowingScene && KeepBoxWithin(&SceneText, MaxTextLength, 1))
        return;
    KeepBoxWrap(&SceneText);
    // The box ends lines with a bare line feed; the scene holds CR LF.
    QString text = SceneText.toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    s->SceneText = text;
    const QFont f = SceneText.font();
    StoreSceneTextFont(*s, f.family(), f.pointSizeF(), f.bold(), f.italic(),
                       BgrOf(SceneText.textColor()));
}

void SceneTextsController::ShowSceneText()
{
    Scene* s = ShownScene();
    if (!s)
        return;
    QFont font = SceneText.font();
    QColor colour = SceneText.textColor();
    if (!s->SceneText.isEmpty()) {
        const SceneTextFont f = ReadSceneTextFont(*s);
        if (f.Name)
            font.setFamily(*f.Name);
        if (f.Size)
            font.setPointSizeF(*f.Size);
        if (f.Bold)
            font.setBold(*f.Bold);
        if (f.Italic)
            font.setItalic(*f.Italic);
        if (f.Color)
            colour = QColor(int(*f.Color & 0xFF), int((*f.Color >> 8) & 0xFF),
                            int((*f.Color >> 16) & 0xFF));
    } else {
        font = DialogFont;
        colour = DialogColor;
    }
    SceneText.setFont(font);
    SceneText.setCurrentFont(font);
    SceneText.setTextColor(colour);
    // Saving no longer leaves texts encoded in memory; a "~~" typed into the
    // text still shows as the line break it becomes once saved and read back.
    s->SceneText.replace(QStringLiteral("~~"), QStringLiteral("\r"));
    QTextOption centred = SceneText.document()->defaultTextOption();
    centred.setAlignment(Qt::AlignCenter);
    SceneText.document()->setDefaultTextOption(centred);
    ShowBoxText(&SceneText, s->SceneText);
}

void SceneTextsController::ShowInformation()
{
    if (const Scene* s = ShownScene())
        ShowBoxText(&Information, InfoReadText(s->SceneName, s->Information));
}

void SceneTextsController::ChooseFont()
{
    const std::optional<QFont> chosen = Plat.ChooseFont(SceneText.font());
    if (!chosen)
        return;
    DialogFont = *chosen;
    SceneText.setFont(*chosen);
    SceneText.setCurrentFont(*chosen);
    StoreSceneText();
}

void SceneTextsController::ChooseColor()
{
    const std::optional<QColor> chosen = Plat.ChooseColor(DialogColor);
    if (!chosen)
        return;
    DialogColor = *chosen;
    // Recolour the whole text; setting it again runs the change handling.
    const QString text = SceneText.toPlainText();
    SceneText.setTextColor(*chosen);
    SceneText.setPlainText(text);
    StoreSceneText();
}

void SceneTextsController::EditInformation()
{
    const Scene* s = ShownScene();
    if (!s)
        return;
    Ask.OpenPanel({.Use = PanelUse::SceneInformation,
                   .Text = DecodeLineBreaks(s->Information),
                   .Caption = QStringLiteral("TITLE: ") + s->SceneName});
}

void SceneTextsController::StoreInformation()
{
    Scene* s = ShownScene();
    QString text = Ask.PanelText();
    ShowBoxText(&Information, QStringLiteral("TITLE: ") + (s ? s->SceneName : QString())
                                  + Session.NewLine + text);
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
    Ask.ClosePanel();
}

}  // namespace quorvane
