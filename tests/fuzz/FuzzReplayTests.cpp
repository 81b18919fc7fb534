// The league-file fuzz targets run by the ordinary build: every seed they start from and every
// input that ever made one fail is replayed here, under the same checks, so a mended reader
// stays mended on every machine that runs the tests.
#include "support/MessageScript.h"
#include "support/RequestScript.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

extern "C" int FuzzWeekReader(const uint8_t* data, size_t size);
extern "C" int FuzzRecordReaders(const uint8_t* data, size_t size);
extern "C" int FuzzScheduleReaders(const uint8_t* data, size_t size);
extern "C" int FuzzInstallSettings(const uint8_t* data, size_t size);
extern "C" int FuzzRedoSnapshot(const uint8_t* data, size_t size);
extern "C" int FuzzMenuRecipe(const uint8_t* data, size_t size);

namespace {

struct Target {
    const char* name;
    int (*run)(const uint8_t*, size_t);
};

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, SeedsAndOnceFailingInputsPassTheTargetsChecks)
{
    const Target target = GetParam();
    const QStringList folders = {QStringLiteral(TNX_SOURCE_DIR "/fuzz/seeds/") + target.name,
                                 QStringLiteral(TNX_FIXTURES_DIR "/fuzz/") + target.name};
    int replayed = 0;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
            const QByteArray bytes = file.readAll();
            // A failing check stops the program; the name says which input it was.
            std::fprintf(stderr, "replaying %s\n", qPrintable(file.fileName()));
            tnxtest::MessageScript messages;
            tnxtest::RequestScript requests;
            target.run(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0) << "no seed for " << target.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values(Target{"week_reader", FuzzWeekReader},
                                           Target{"record_readers", FuzzRecordReaders},
                                           Target{"schedule_readers", FuzzScheduleReaders},
                                           Target{"install_settings", FuzzInstallSettings},
                                           Target{"redo_snapshot", FuzzRedoSnapshot},
                                           Target{"menu_recipe", FuzzMenuRecipe}),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

} // namespace
