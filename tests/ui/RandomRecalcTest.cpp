#include "support/CaseInvariants.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <random>

namespace vantrel {
namespace {

constexpr int Rounds = 3000;

// What a user might leave in a field: numbers ordinary and absurd, signs,
// fractions, words, nothing at all, and counts beyond sixteen bits.
const std::array<const char*, 26> Typed = {"",      "0",      "1",     "2",      "5",     "10",    "80",
                                           "95",    "100",    "0.5",   "-1",     "-50",   "150",   "1e10",
                                           "1e300", "-1e300", "40000", "-40000", "32767", "1e-40", "abc",
                                           "12x",   " 7.25",  "I12",   "nan",    "inf"};

using RandomRecalc = test::MainWindow;

TEST_F(RandomRecalc, TypedFieldsAndOptionsThenRecalcNeverShowAnInfinity)
{
    std::mt19937 random(20261222);
    const auto pick = [&random](std::size_t choices) {
        return std::uniform_int_distribution<std::size_t>(0, choices - 1)(random);
    };
    QLineEdit* Comp1::Fields::*const fields[] = {
        &Comp1::Fields::TxtLength, &Comp1::Fields::TxtWidth,     &Comp1::Fields::TxtDepth,
        &Comp1::Fields::TxtWrkP,   &Comp1::Fields::Txtwgt,       &Comp1::Fields::Txtlay,
        &Comp1::Fields::Txtpal,    &Comp1::Fields::TxtTime,      &Comp1::Fields::Txtprt,
        &Comp1::Fields::TxtRH,     &Comp1::Fields::Txtwgtonprod, &Comp1::Fields::TxtSF,
    };
    const Comp1::Options& options = window().options();
    QRadioButton* const buttons[] = {options.OptPatnINTR, options.OptPATNCOLM, options.OptPalSTD,
                                     options.OptPalGKN, options.OptPALother};
    QAction* const boardItems[] = {window().menu().mnub,  window().menu().mnuc,  window().menu().mnuBC,
                                   window().menu().mnuKT, window().menu().mnuKK, window().menu().mnuTT};

    for (int round = 0; round < Rounds; ++round) {
        for (std::size_t typing = pick(4) + 1; typing > 0; --typing)
            Field(fields[pick(std::size(fields))])->setText(QString::fromLatin1(Typed[pick(Typed.size())]));
        if (pick(3) == 0) {
            QRadioButton* button = buttons[pick(std::size(buttons))];
            // Choosing "Other Type" asks for the pallet's weight; choosing it
            // again while it is chosen asks nothing.
            if (button == options.OptPALother && !button->isChecked())
                dialogs.Answer(Typed[pick(Typed.size())]);
            button->click();
        }
        if (pick(4) == 0)
            boardItems[pick(std::size(boardItems))]->trigger();
        window().menu().mnurecalc->trigger();

        ASSERT_EQ(test::BrokenPromise(data()), std::nullopt) << "round " << round;
        for (QLabel* Comp1::Labels::*const label :
             {&Comp1::Labels::lblgrade, &Comp1::Labels::lblflt, &Comp1::Labels::LblLW, &Comp1::Labels::LblPD,
              &Comp1::Labels::LblGECT, &Comp1::Labels::LblRECT, &Comp1::Labels::LblGCFL,
              &Comp1::Labels::LblRCFL, &Comp1::Labels::LblSF})
            ASSERT_TRUE(test::ShowsNoInfinity(Label(label).toStdString())) << Label(label).toStdString();
        // The fields the refresh writes back from the case; the others keep
        // what was typed into them.
        for (QLineEdit* Comp1::Fields::*const field :
             {&Comp1::Fields::TxtLength, &Comp1::Fields::TxtWidth, &Comp1::Fields::TxtDepth,
              &Comp1::Fields::TxtWrkP, &Comp1::Fields::Txtwgt, &Comp1::Fields::Txtlay,
              &Comp1::Fields::TxtTime})
            ASSERT_TRUE(test::ShowsNoInfinity(Field(field)->text().toStdString()))
                << Field(field)->text().toStdString();
        ASSERT_GE(data().TimeUnderLoad, 1.0f) << "RE-CALC raises the time to a day";
    }
    EXPECT_TRUE(dialogs.ScriptDone());
}

} // namespace
} // namespace vantrel
