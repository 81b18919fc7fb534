/*
 * Builds and runs the single Earned Awards dialog: four tabs of awards, eight include boxes, eight
 * threshold boxes and the print buttons. Settings travel as one AwardSettings value: Form_Load
 * spreads it over the boxes, Settings gathers it back, and StuffSpecial hands it to
 * ApplyAwardSettings. A print applies the boxes first, then opens the awards file, runs the weekly
 * or yearly check, closes the file and lists the result. RetCode is cleared before showing and set
 * to 27 on Cancel. thresholds() fixes the box order that loading, saving, key order and hover
 * hints share.
 */
#include "awards/ui/frmSpecialAward.h"

#include "awards/AwardsDialogs.h"
#include "awards/AwardsFile.h"
#include "core/LeagueRepair.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "reports/NewsFiles.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

FormSlot<frmSpecialAward> slot;

// The position carries the meaning: caption i labels Check1[i], whose tick is kept in include[i]
// of the settings. Reordering the captions alone would put a label on another setting.
const char* const kChecks[8] = {"Include ABC Pre Set Awards", "Include WIBC Pre Set Awards",
                                "Include Special Male Awards", "Include Special Female Awards",
                                "Show Awards After Input Weekly Scores", "Include YABA Awards",
                                "Include News Paper Report", "Include Senior Awards"};

// By the kind of box: high game, high series, over average game, over average series.
const char* const kTips[4] = {"Limits the printouts to high games equal to or over this amount",
                              "Limits the printouts to high series equal to or over this amount",
                              "Limits the printouts to over average games equal to or over this amount",
                              "Limits the printouts to over average series equal to or over this amount"};
// Same order of kinds as kTips. eventFilter picks one with i % 4, so the order must also match
// each group of four in thresholds().
const char* const kHints[4] = {"Shows only the high games equal to or over this amount",
                               "Shows only the high series equal to or over this amount",
                               "Shows only the pins over average game equal to or over this amount",
                               "Shows only the pins over average series equal to or over this amount"};

// The constructor passes the length 11 by hand for this list and for kWomen, so a caption added or
// removed means changing that count too.
const char* const kMen[] = {"200 Game If Average Is 140 Or Less", "225 Game If Average Is 150 Or Less",
                            "250 Game if average Is 170 or less", "600 Series If Average Is 160 Or Less",
                            "100 Pins Over Average Game", "150 Pins Over Average Series", "Triplicate",
                            "275-297 Game", "700/800/900 Series", "298-299 Game", "300 Game"};
const char* const kWomen[] = {"75 Pins Over Avg. Game", "125 Pins Over Avg. Series", "200 Game (150 avg or less)",
                              "400 Series (115 Avg. Or Less)", "500 Series (140 Avg. Or Less)",
                              "600 Series (175 Avg. Or Less)", "Triplicate", "275-297 Game", "700/800/900 Series",
                              "298-299 Game", "300 Game"};
// Each pair fills one grid row: the first text spans the average and game columns, the second
// stands under Series.
const char* const kJuniors[][2] = {
    {"50  Average with a game of   80 or more", "or a 200 Series or higher"},
    {"70  Average with a game of 100 or more", "or a 250 Series or higher"},
    {"90  Average with a game of 120 or more", "or a 300 Series or higher"},
    {"100  Average with a game of 140 or more", "or a 350 Series or higher *"},
    {"120  Average with a game of 160 or more", "or a 450 Series or higher"},
    {"140  Average with a game of 180 or more", "or a 500 Series or higher"},
    {"160  Average with a game of 200 or more", "or a 550 Series or higher"},
    {"180  Average with a game of 220 or more", "or a 600 Series or higher"},
    {"200  Average with a game of 240 or more", "or a 650 Series or higher"},
    {"220  Average with a game of 260 or more", "or a 700 Series or higher"},
    {"280 or more", "or a 750 Series or higher"}};
const char* const kJuniorOthers[] = {"Triplicate", "275-297 Game", "700 Series", "298-299 Game", "300 Game",
                                     "100 Pins over average"};

// The captions arrive as a bare pointer, so count alone ends the loop and must not exceed the
// length of the array. The labels belong to the frame and the frame to its parent; the caller
// deletes nothing.
QGroupBox* captionFrame(QWidget* parent, const QString& name, const QString& title, const char* const* captions,
                        int count)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    for (int i = 0; i < count; ++i)
        layout->addWidget(new QLabel(QString::fromLatin1(captions[i]), frame));
    return frame;
}

} // namespace

// The unload hook is registered while no form is held, before the form is fetched; later calls
// just return the same form.
frmSpecialAward& SpecialAwardForm()
{
    if (!slot.ifLoaded())
        InstallSpecialAwardUnload(DropSpecialAwardForm);
    return slot.get();
}

frmSpecialAward* SpecialAwardFormIfLoaded()
{
    return slot.ifLoaded();
}

void DropSpecialAwardForm()
{
    slot.unload();
}

void ShowSpecialAward()
{
    frmSpecialAward& form = SpecialAwardForm();
    // Without this, a code left by an earlier dialog could be taken for the outcome of this one,
    // since the close box sets none of its own.
    RetCode = 0;
    plat::RunModal(form);
}

frmSpecialAward::frmSpecialAward()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSpecialAward"));
    setWindowTitle(QStringLiteral("Earned Awards"));
    keys_ = new plat::FormKeys(this);

    auto* checks = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        Check1[i] = plat::makeCheck(this, QStringLiteral("Check1(%1)").arg(i), QString::fromLatin1(kChecks[i]));
        // The handler reads all the boxes through Settings, so no check box may change state until
        // the threshold boxes and Text4[2] further down exist.
        plat::FormKeys::onChange(Check1[i], [this] { Check1_Click(); });
        // Two columns filled row by row: box 5 lands in row 5 / 2 = 2, column 5 % 2 = 1.
        checks->addWidget(Check1[i], i / 2, i % 2);
    }
    Check1[0]->setToolTip(QStringLiteral("Be sure this is checked on if you have WIBC bowlers in the ABC awards"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setAccessibleName(QStringLiteral("Awards"));

    // kind is the index into kTips; a negative kind, used for the games count on the junior tab,
    // leaves the box without a tip.
    const auto makeBox = [this](QWidget* parent, const QString& name, const QString& caption, int kind) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(name);
        box->setMaxLength(6);
        box->setAlignment(Qt::AlignRight);
        box->setAccessibleName(caption.trimmed());
        if (kind >= 0)
            box->setToolTip(QString::fromLatin1(kTips[kind]));
        SelectAllOnEntry(box);
        box->installEventFilter(this);
        return box;
    };
    // Stores the new boxes through high and over straight into the member arrays, two in each,
    // which is why the callers pass data().
    const auto specialFrame = [&](QWidget* page, const QString& frameName, const QString& title, const QString& sex,
                                  QLineEdit** high, QLineEdit** over,
                                  const char* highName, const char* overName) {
        auto* frame = new QGroupBox(title, page);
        frame->setObjectName(frameName);
        auto* grid = new QGridLayout(frame);
        const QString captions[4] = {QStringLiteral("High Game"), sex + QStringLiteral(" High Series"),
                                     QStringLiteral("Over Average (Game)"), QStringLiteral("Over Average (Series)")};
        // One pass makes a pair: i = 1 gives the high series box in row 1 with tip 1, and the over
        // average series box in row 3 with tip 3.
        for (int i = 0; i < 2; ++i) {
            high[i] = makeBox(frame, QStringLiteral("%1(%2)").arg(QLatin1String(highName)).arg(i), captions[i], i);
            over[i] = makeBox(frame, QStringLiteral("%1(%2)").arg(QLatin1String(overName)).arg(i), captions[2 + i],
                              2 + i);
            grid->addWidget(new QLabel(captions[i], frame), i, 0);
            grid->addWidget(high[i], i, 1);
            grid->addWidget(new QLabel(captions[2 + i], frame), 2 + i, 0);
            grid->addWidget(over[i], 2 + i, 1);
        }
        return frame;
    };

    // Made without a parent; addTab below hands the page over to SSTab1, which then owns it.
    auto* men = new QWidget;
    auto* menLayout = new QGridLayout(men);
    menLayout->addWidget(captionFrame(men, QStringLiteral("FrameMen"), QStringLiteral("Pre Set Male Awards"), kMen, 11),
                         0, 0);
    menLayout->addWidget(specialFrame(men, QStringLiteral("FrameMaleSpecial"),
                                      QStringLiteral("Special Configurable Awards (Male)"), QStringLiteral("Male"),
                                      Text1.data(), Text2.data(), "Text1", "Text2"),
                         0, 1);
    Label2 = plat::makeLabel(men, QStringLiteral("Label2"), QString());
    menLayout->addWidget(Label2, 1, 0, 1, 2);
    SSTab1->addTab(men, QStringLiteral("&ABC Awards"));

    auto* women = new QWidget;
    auto* womenLayout = new QGridLayout(women);
    womenLayout->addWidget(
        captionFrame(women, QStringLiteral("FrameWomen"), QStringLiteral("Pre Set Female Awards"), kWomen, 11), 0, 0);
    womenLayout->addWidget(specialFrame(women, QStringLiteral("FrameFemaleSpecial"),
                                        QStringLiteral("Special Configurable Awards (Female)"),
                                        QStringLiteral("Female"), Text3.data(), Text4.data(),
                                        "Text3", "Text4"),
                           0, 1);
    Label3 = plat::makeLabel(women, QStringLiteral("Label3"), QString());
    womenLayout->addWidget(Label3, 1, 0, 1, 2);
    SSTab1->addTab(women, QStringLiteral("&WIBC Awards"));

    auto* juniors = new QWidget;
    auto* juniorFrame = new QGroupBox(QStringLiteral("Pre Set Junior Bowler Awards"), juniors);
    juniorFrame->setObjectName(QStringLiteral("FrameJuniors"));
    auto* juniorGrid = new QGridLayout(juniorFrame);
    juniorGrid->addWidget(new QLabel(QStringLiteral("Average Classification"), juniorFrame), 0, 0);
    juniorGrid->addWidget(new QLabel(QStringLiteral("Game"), juniorFrame), 0, 1);
    juniorGrid->addWidget(new QLabel(QStringLiteral("Series"), juniorFrame), 0, 2);
    // Row 0 holds the headings. The 11 bands take rows 1 to 11, the footnote row 12, the six other
    // awards rows 13 to 18, and the games count row 19.
    int row = 1;
    for (const auto& band : kJuniors) {
        juniorGrid->addWidget(new QLabel(QString::fromLatin1(band[0]), juniorFrame), row, 0, 1, 2);
        juniorGrid->addWidget(new QLabel(QString::fromLatin1(band[1]), juniorFrame), row, 2);
        ++row;
    }
    juniorGrid->addWidget(
        new QLabel(QStringLiteral("* 400 series emblem awarded with qualifying average of 100 or less"), juniorFrame),
        row++, 0, 1, 3);
    for (const char* other : kJuniorOthers)
        juniorGrid->addWidget(new QLabel(QString::fromLatin1(other), juniorFrame), row++, 0, 1, 3);
    // Shares the Text4 array but is no threshold: it is left out of thresholds(), so it gets
    // neither the 999 rule nor a hover hint.
    Text4[2] = makeBox(juniorFrame, QStringLiteral("Text4(2)"),
                       QStringLiteral("Track YABA Awards After How Many Games "), -1);
    Text4[2]->setText(QStringLiteral("9"));
    juniorGrid->addWidget(new QLabel(QStringLiteral("Track YABA Awards After How Many Games "), juniorFrame), row, 0,
                          1, 2);
    juniorGrid->addWidget(Text4[2], row, 2);
    (new QVBoxLayout(juniors))->addWidget(juniorFrame);
    SSTab1->addTab(juniors, QStringLiteral("&YABA Awards"));

    auto* seniors = new QWidget;
    auto* seniorLayout = new QVBoxLayout(seniors);
    seniorLayout->addWidget(new QLabel(QStringLiteral("75 Pins over average if age is 55 or higher"), seniors));
    seniorLayout->addWidget(new QLabel(QStringLiteral("125 Pins over average if age is 55 or higher"), seniors));
    seniorLayout->addStretch();
    SSTab1->addTab(seniors, QStringLiteral("&Senior Awards"));

    Command1[0] = plat::makeButton(this, QStringLiteral("Command1(0)"), QStringLiteral("Print Weekly Awards"));
    Command1[1] = plat::makeButton(this, QStringLiteral("Command1(1)"), QStringLiteral("Print Yearly Awards"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Apply"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Help"));
    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1[0], Command1[1], Command4, Command2, Command3})
        buttons->addWidget(b);

    for (QLineEdit* box : thresholds())
        keys_->onLeave(box, [this, box] { Threshold_LostFocus(box); });
    // Entering a box brings its tab forward (the men's on the first, the women's on the second).
    for (QLineEdit* box : {Text1[0], Text1[1], Text2[0], Text2[1]})
        keys_->onEnter(box, [this] { SSTab1->setCurrentIndex(0); });
    for (QLineEdit* box : {Text3[0], Text3[1]})
        keys_->onEnter(box, [this] { SSTab1->setCurrentIndex(1); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(checks);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);

    // The keys walk the threshold boxes of both tabs in settings order, then the games count, then
    // the buttons as they stand on the screen.
    QList<QWidget*> order;
    for (QCheckBox* box : Check1)
        order << box;
    for (QLineEdit* box : thresholds())
        order << box;
    order << Text4[2] << Command1[0] << Command1[1] << Command4 << Command2 << Command3;
    keys_->setOrder(order);
}

// Indexes 0 to 3 are the men's high game, high series, over average game and over average series;
// 4 to 7 are the same for the women. Changing the order would load stored values into the wrong
// boxes.
std::array<QLineEdit*, 8> frmSpecialAward::thresholds() const
{
    return {Text1[0], Text1[1], Text2[0], Text2[1], Text3[0], Text3[1], Text4[0], Text4[1]};
}

// The number boxes are filled before the check boxes, because a check box that changes runs
// Check1_Click, which reads everything back.
void frmSpecialAward::Form_Load()
{
    const AwardSettings s = OpenAwardSettings();
    const auto boxes = thresholds();
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(QString::number(s.thresholds[i]));
    Text4[2]->setText(QString::number(s.yabaTrackGames));
    for (size_t i = 0; i < Check1.size(); ++i)
        Check1[i]->setChecked(s.include[i] != 0);
    // Opened with every box off, the print buttons stay enabled: the fill changed no box.
    Command1[0]->setEnabled(true);
    Command1[1]->setEnabled(true);
    SSTab1->setCurrentIndex(0);
}

// Only reads the boxes, so Check1_Click can call it at each tick without applying anything.
AwardSettings frmSpecialAward::Settings() const
{
    AwardSettings s;
    const auto boxes = thresholds();
    for (size_t i = 0; i < boxes.size(); ++i)
        s.thresholds[i] = AwardBoxNumber(boxes[i]->text());
    s.yabaTrackGames = AwardBoxNumber(Text4[2]->text());
    for (size_t i = 0; i < Check1.size(); ++i)
        s.include[i] = Check1[i]->isChecked() ? 1 : 0;
    return s;
}

void frmSpecialAward::StuffSpecial()
{
    ApplyAwardSettings(Settings());
}

// Both print buttons follow the boxes as they stand on the screen, whether or not they have been
// applied.
void frmSpecialAward::Check1_Click()
{
    const bool any = AnyAwardIncluded(Settings());
    Command1[0]->setEnabled(any);
    Command1[1]->setEnabled(any);
}

// Index 0 prints the week, 1 the year. Both ways out have to undo the wait cursor, the cleared
// UseNicknames and the progress display.
void frmSpecialAward::Command1_Click(int index)
{
    // Kept aside because the run works with 0 here. It is put back before the outcome is tested,
    // so the failure branch and the listing both have the league's own value.
    const int16_t useNicknames = LeagueConst.UseNicknames;
    RefreshSexCodes();
    // Applied before the run, so edits count in this print without a click on Apply.
    StuffSpecial();
    OpenAwardsFile();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Names in full while the check runs.
    LeagueConst.UseNicknames = 0;
    bool ran = true;
    if (index == 0) {
        SpecialAwardsWeek();
    } else {
        // Marks the run as yearly. The failure branch below clears the mark; after a good run this
        // method leaves it set for the listing.
        YearlyAwards = -1;
        // Only this call can turn ran to false; a weekly run is judged by the writing of the file
        // alone.
        ran = SpecialAwardsYear(Check1[kShowAfterInputBox]->isChecked() ? 1 : 0);
    }
    // Called whatever ran holds, so the file opened above is also closed after a cancelled run.
    const bool written = CloseAwardsFile();
    LeagueConst.UseNicknames = useNicknames;
    if (!ran || !written) {
        // The save prompt was cancelled, or the awards could not be written: nothing is listed
        // and the dialog stays open.
        QGuiApplication::restoreOverrideCursor();
        YearlyAwards = 0;
        RetCode = 0;
        HideProgress();
        return;
    }
    if (LeagueConst.IncludeNewsReport == 1)
        MakeNewsFiles();
    PrintAwardsList();
    QGuiApplication::restoreOverrideCursor();
    accept(); // hidden, not unloaded: PrintSpecialAwards shows the result and unloads it
    HideProgress();
}

void frmSpecialAward::Command2_Click()
{
    // Has to come before the unload: the close box goes through the same UnloadSpecialAward
    // without this code, and there the settings are kept.
    RetCode = 27;
    UnloadSpecialAward();
}

void frmSpecialAward::Command3_Click()
{
    ShowHelpTopic(7020);
}

void frmSpecialAward::Command4_Click()
{
    StuffSpecial();
}

// Text that counts as 0 turns into 999, so a typed 0 ends the same way as an emptied box.
void frmSpecialAward::Threshold_LostFocus(QLineEdit* box)
{
    if (AwardBoxNumber(box->text()) == 0)
        box->setText(QStringLiteral("999"));
}

// The base version would only hide the dialog; going through Cancel sets the code and unloads it.
void frmSpecialAward::reject()
{
    Command2_Click();
}

// The event is refused so that Qt does not close the dialog itself and the unloading is left to
// UnloadSpecialAward. RetCode stays as it was, which sets this road apart from Cancel.
void frmSpecialAward::closeEvent(QCloseEvent* event)
{
    // The close box: the settings are kept (the configuration written), nothing is printed.
    event->ignore();
    UnloadSpecialAward();
}

bool frmSpecialAward::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        const auto boxes = thresholds();
        // For example, i = 6 is Text4[0], the women's over average game: 6 is not below 4, so
        // Label3 is used, with hint 6 % 4 = 2. The text stays when the mouse leaves.
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (watched == boxes[i])
                (i < 4 ? Label2 : Label3)->setText(QString::fromLatin1(kHints[i % 4]));
        }
    }
    return QDialog::eventFilter(watched, event);
}
