/*
 * Lets the won and lost points of two teams and their lineups be typed by hand in a modal dialog.
 * ShowManualPoint builds the form, has Form_Activate copy the shared ManualTeamPoints and
 * ManualBowlerPoints into the boxes, then runs it. Until the form ends, edits live only in the box
 * texts; Command1_Click writes them back to the same arrays. Closing the window takes that path
 * too, so callers get no cancelled outcome and find the result in the arrays.
 */
#include "scoring/ui/frmManualPoint.h"

#include "core/LineupEntry.h"
#include "core/MasterRecords.h"
#include "core/PointTables.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "scoring/ui/PointBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <charconv>
#include <optional>

namespace {

constexpr size_t at(int i) { return static_cast<size_t>(i); }

// The number a box holds, or nothing when its text is not a number.
std::optional<float> boxNumber(const QLineEdit* box)
{
    // Trimmed because from_chars does not skip leading blanks. It also ignores the locale, so the
    // decimal mark is always a dot.
    const QByteArray text = box->text().trimmed().toLatin1();
    if (text.isEmpty())
        return std::nullopt;
    float value = 0;
    const auto [end, ec] = std::from_chars(text.constData(), text.constData() + text.size(), value);
    // The whole text must be used up: "1.5.2" would otherwise pass as 1.5, since parsing stops at
    // the second dot. A lone "." or a value too large for a float is refused through ec.
    if (ec != std::errc() || end != text.constData() + text.size())
        return std::nullopt;
    return value;
}

// Leaves `value` as it was when the box is empty or unreadable, so clearing a box keeps the old
// points; a zero has to be typed.
void takeNumber(const QLineEdit* box, float& value)
{
    if (const auto number = boxNumber(box))
        value = *number;
}

} // namespace

frmManualPoint::frmManualPoint(int leftTeam, int rightTeam, QWidget* parent) : QDialog(parent), teams_{leftTeam, rightTeam}
{
    setObjectName(QStringLiteral("frmManualPoint"));
    setWindowTitle(QStringLiteral("Wins and Losses"));
    keys_ = new plat::FormKeys(this);

    const std::array<const char*, 4> headings = {"Left Team", "Right Team", "Left Bowler", "Right Bowler"};
    for (size_t i = 0; i < Label5.size(); ++i) {
        Label5[i] = new QLabel(QString::fromLatin1(headings[i]), this);
        Label5[i]->setObjectName(QStringLiteral("Label5(%1)").arg(i));
    }
    // Headings 0 to 3 read Won and 4 to 7 Lost; heading i stands beside i + 4 in the layout below.
    for (size_t i = 0; i < Label6.size(); ++i) {
        Label6[i] = new QLabel(i < 4 ? QStringLiteral("Won") : QStringLiteral("Lost"), this);
        Label6[i]->setObjectName(QStringLiteral("Label6(%1)").arg(i));
    }
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));

    // Each box is handed keys_, so the key handler has to be created before the first call.
    auto box = [this](const QString& array, int i, const QString& what) {
        QLineEdit* b = MakePointBox(this, keys_, QStringLiteral("%1(%2)").arg(array).arg(i), what);
        AcceptOnly(b, QStringLiteral("0-9."));
        return b;
    };
    for (int k = 0; k < 2; ++k) {
        const QString wl = k == 0 ? QStringLiteral("won") : QStringLiteral("lost");
        Text1[at(k)] = box(QStringLiteral("Text1"), k, QStringLiteral("Left team ") + wl);
        Text2[at(k)] = box(QStringLiteral("Text2"), k, QStringLiteral("Right team ") + wl);
    }
    for (int m = 0; m < kRows; ++m) {
        const QString position = QStringLiteral(" %1 ").arg(m + 1);
        Text3[at(m)] = box(QStringLiteral("Text3"), m, QStringLiteral("Left bowler") + position + QStringLiteral("won"));
        Text4[at(m)] = box(QStringLiteral("Text4"), m, QStringLiteral("Left bowler") + position + QStringLiteral("lost"));
        Text5[at(m)] = box(QStringLiteral("Text5"), m, QStringLiteral("Right bowler") + position + QStringLiteral("won"));
        Text6[at(m)] = box(QStringLiteral("Text6"), m, QStringLiteral("Right bowler") + position + QStringLiteral("lost"));
        Label3[at(m)] = new QLabel(this);
        Label3[at(m)]->setObjectName(QStringLiteral("Label3(%1)").arg(m));
        Label4[at(m)] = new QLabel(this);
        Label4[at(m)]->setObjectName(QStringLiteral("Label4(%1)").arg(m));
    }
    for (QLineEdit* b : boxes())
        b->setText(QStringLiteral("0"));


    // Two columns, left and right: the team, its boxes, then one row per lineup position.
    auto* grid = new QGridLayout;
    // Columns 0 to 2 hold the left side's name, won and lost; columns 3 to 5 the same for the
    // right.
    auto place = [grid](int row, const std::array<QWidget*, 6>& cells) {
        for (int c = 0; c < 6; ++c)
            grid->addWidget(cells[at(c)], row, c);
    };
    place(0, {Label5[0], Label6[0], Label6[4], Label5[1], Label6[1], Label6[5]});
    place(1, {Label1, Text1[0], Text1[1], Label2, Text2[0], Text2[1]});
    place(2, {Label5[2], Label6[2], Label6[6], Label5[3], Label6[3], Label6[7]});
    for (int m = 0; m < kRows; ++m)
        place(m + 3, {Label3[at(m)], Text3[at(m)], Text4[at(m)], Label4[at(m)], Text5[at(m)], Text6[at(m)]});
    const PointsDialogFoot foot = LayOutPointsDialog(this, grid);
    Check1 = foot.Check1;
    Picture1 = foot.Picture1;
    Command1 = foot.Command1;
    connect(Check1, &QCheckBox::clicked, this, [this](bool ticked) { Check1_Click(ticked); });
    connect(Picture1, &QPushButton::clicked, this, [this] { Picture1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // Keyboard order differs from the grid's rows: after the team boxes it runs down the whole
    // left lineup, then the right one, so one team is finished before the other begins.
    QList<QWidget*> order{Text1[0], Text1[1], Text2[0], Text2[1]};
    for (int m = 0; m < kRows; ++m)
        order << Text3[at(m)] << Text4[at(m)];
    for (int m = 0; m < kRows; ++m)
        order << Text5[at(m)] << Text6[at(m)];
    order << Check1 << Command1;
    keys_->setOrder(order);
}

QList<QLineEdit*> frmManualPoint::boxes() const
{
    QList<QLineEdit*> all{Text1[0], Text1[1], Text2[0], Text2[1]};
    for (int m = 0; m < kRows; ++m)
        all << Text3[at(m)] << Text4[at(m)] << Text5[at(m)] << Text6[at(m)];
    return all;
}

// Fills one side, 0 left or 1 right, and hides the rows past the team's lineup. Command1_Click
// relies on that hiding to know which rows to store.
void frmManualPoint::fillSide(int side)
{
    const int team = teams_[at(side)];
    QLabel* caption = side == 0 ? Label1 : Label2;
    auto& names = side == 0 ? Label3 : Label4;
    auto& won = side == 0 ? Text3 : Text5;
    auto& lost = side == 0 ? Text4 : Text6;
    const bool isTeam = team >= 1 && team <= kMaxTeams;
    caption->setText(QStringLiteral("#") + plat::Str(team) + QStringLiteral(" ") + TeamNameField(team));

    // The team's own adjustment is added to the league size: 5 with -1 shows positions 1 to 4. A
    // team number out of range gives 0, which hides every row and keeps the team arrays from being
    // indexed with it.
    const int length = isTeam ? LineupSize + plat::TruncInteger(TeamWeek[at(team)][32]) : 0;
    for (int m = 1; m <= kRows; ++m) {
        const bool shown = m <= length;
        names[at(m - 1)]->setVisible(shown);
        won[at(m - 1)]->setVisible(shown);
        lost[at(m - 1)]->setVisible(shown);
        if (!shown)
            continue;
        const int entry = Lineup[at(m)][at(team)];
        const WeekRow* row = LineupMemberRow(team, entry);
        // GetBowlerRec takes no argument, so RecNo must be set before it and the name fields read
        // after it. An entry with no member row uses record 0.
        RecNo = row ? plat::CInt((*row)[0]) : 0;
        GetBowlerRec();
        QString name = BowlerName;
        if (LeagueConst.UseNicknames == 1 && !BowlerNickName.trimmed().isEmpty() && !name.isEmpty())
            name = BowlerNickName;
        // A substitute's entry without a name stays blank; other nameless positions read Vacant.
        if (name.trimmed().isEmpty() && !IsSubEntry(entry))
            name = QStringLiteral("Vacant");
        names[at(m - 1)]->setText(name);
        // Indexes are 1 won or 2 lost, then the position from 1, then 1 left or 2 right; hence
        // side + 1.
        won[at(m - 1)]->setText(PointText(ManualBowlerPoints[1][at(m)][at(side + 1)]));
        lost[at(m - 1)]->setText(PointText(ManualBowlerPoints[2][at(m)][at(side + 1)]));
    }
}

// Reloads the boxes from the shared arrays, replacing whatever was typed since.
void frmManualPoint::Form_Activate()
{
    Text1[0]->setText(PointText(ManualTeamPoints[1][1]));
    Text1[1]->setText(PointText(ManualTeamPoints[2][1]));
    Text2[0]->setText(PointText(ManualTeamPoints[1][2]));
    Text2[1]->setText(PointText(ManualTeamPoints[2][2]));
    fillSide(0);
    fillSide(1);
    RetCode = 0;
}

void frmManualPoint::Check1_Click(bool ticked)
{
    if (ticked) {
        AskYesNo(QStringLiteral("Set Points to Zero"), QStringLiteral("Do you really want to set points to zero"));
        if (MsgAnswer != plat::IDYES) {
            // setChecked does not emit clicked, so taking the tick back does not run this handler
            // again.
            Check1->setChecked(false);
            return;
        }
    }
    // Only the texts change here; the stored points follow when Command1_Click runs.
    for (QLineEdit* box : boxes())
        box->setText(QStringLiteral("0"));
}

void frmManualPoint::Command1_Click()
{
    takeNumber(Text1[0], ManualTeamPoints[1][1]);
    takeNumber(Text1[1], ManualTeamPoints[2][1]);
    takeNumber(Text2[0], ManualTeamPoints[1][2]);
    takeNumber(Text2[1], ManualTeamPoints[2][2]);
    for (int m = 1; m <= kRows; ++m) {
        // isVisibleTo asks whether the row itself was hidden, so it still answers true for a
        // lineup row when the dialog is not on screen. Points of hidden positions stay untouched.
        if (Text3[at(m - 1)]->isVisibleTo(this)) {
            takeNumber(Text3[at(m - 1)], ManualBowlerPoints[1][at(m)][1]);
            takeNumber(Text4[at(m - 1)], ManualBowlerPoints[2][at(m)][1]);
        }
        if (Text5[at(m - 1)]->isVisibleTo(this)) {
            takeNumber(Text5[at(m - 1)], ManualBowlerPoints[1][at(m)][2]);
            takeNumber(Text6[at(m - 1)], ManualBowlerPoints[2][at(m)][2]);
        }
    }
    // Set before accept() so that a later reject() does not store the boxes a second time.
    closing_ = true;
    accept();
}

void frmManualPoint::Picture1_Click()
{
    ShowCalculator();
}

void frmManualPoint::keyPressEvent(QKeyEvent* event)
{
    // There is no cancelling: Esc does nothing here.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would turn Esc into reject(), which here stores the boxes and ends the form.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmManualPoint::reject()
{
    // Closing the window keeps what the boxes show.
    if (!closing_)
        Command1_Click();
}

// Returns once the form has ended. The boxes are filled before the modal loop starts, so the form
// first appears with its points and row count in place.
void ShowManualPoint(int leftTeam, int rightTeam)
{
    frmManualPoint form(leftTeam, rightTeam);
    form.Form_Activate();
    plat::RunModal(form);
}
