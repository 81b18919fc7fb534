#pragma once
// A small pair for the score entry tests: teams 1 (left) and 2 (right) of a four-team league,
// three games a night, lineups of three, every roster row empty (record number 0, so nothing is
// read from disk). Tests type rows straight into the grids as the form would leave them.
#include "core/State.h"
#include "scoring/PairEntry.h"
#include "support/QtPrint.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace tnxtest {

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        NumTeams = 4;
        LineupSize = 3;
        MatchOrder = {0, 1, 2, 3, 4, 0, 0};
        LeftSlot = 1;
        LineupCount = {3, 3};
        LeagueConst.GamesPerSession = 3;
        LeagueConst.TeamHndcpType = 1;
        LeagueConst.GamePoints = 1;
        LeagueConst.SeriesPoints = 1;
    }
    void TearDown() override { ResetSharedState(); }

    // One lineup row as the form shows it: name, Avg and Hnd cells, games.
    static void typeRow(scoring::PairEntry& e, int side, int row, float avg, float hnd,
                        std::initializer_list<int> games, const QString& name = QStringLiteral(" Bowler"))
    {
        plat::Grid& grid = e.scores(side);
        grid.setTextMatrix(row, scoring::kNameCol, name);
        grid.setTextMatrix(row, scoring::kAvgCol, scoring::WholeText(avg));
        grid.setTextMatrix(row, scoring::kHndCol, scoring::WholeText(hnd));
        int col = scoring::kFirstGameCol;
        for (int g : games)
            grid.setTextMatrix(row, col++, scoring::PlainText(static_cast<float>(g)));
    }

    static QString cell(const scoring::PairEntry& e, int side, int row, int col)
    {
        return e.scores(side).TextMatrix(row, col);
    }
    static QString seriesCell(const scoring::PairEntry& e, int side, int row)
    {
        return e.series(side).TextMatrix(row, scoring::kSeriesCol);
    }
};

} // namespace tnxtest
