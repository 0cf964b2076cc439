/*
 * Checks the wording of amounts on the check face against a table of amounts, words and asterisks.
 * The words come from the data folder and are read once, then passed to each amountInWords call.
 */
#include <gtest/gtest.h>

#include "reports/checks/checks.h"
#include "support/tempfolder.h"

namespace {

// The words come from the delivered chktext rows of a new data folder.
TEST(AmountInWords, EnglishWordsFilledWithAsterisksTo110)
{
    testsupport::DataFolder f;
    const reports::NumberWords words = reports::readNumberWords(f.db);
    ASSERT_EQ(words.size(), 27);
    // A group that ends in a round hundred or thousand leaves its gap: "One Hundred  and" and "One
    // Thousand,  and" have two blanks, and changing that shifts the count of asterisks.
    const struct {
        const char* amount;
        const char* text;
        int stars;
    } cases[] = {
        {"7.05", "Seven and 05/100 Dollars", 84},
        {"20.00", "Twenty and 00/100 Dollars", 83},
        {"21.00", "Twenty-One and 00/100 Dollars", 79},
        {"30.00", "Thirty and 00/100 Dollars", 83},
        {"42.00", "Forty-Two and 00/100 Dollars", 80},
        {"100.00", "One Hundred  and 00/100 Dollars", 77},
        {"119.00", "One Hundred Nineteen and 00/100 Dollars", 69},
        {"250.25", "Two Hundred Fifty and 25/100 Dollars", 72},
        {"1000.00", "One Thousand,  and 00/100 Dollars", 75},
        {"1234.56", "One Thousand, Two Hundred Thirty-Four and 56/100 Dollars", 52},
        {"3090.09", "Three Thousand, Ninety and 09/100 Dollars", 67},
        {"5100.00", "Five Thousand, One Hundred  and 00/100 Dollars", 62},
        {"12005.10", "Twelve Thousand, Five and 10/100 Dollars", 68},
        {"205013.00", "Two Hundred Five Thousand, Thirteen and 00/100 Dollars", 54},
        {"500000.00", "Five Hundred Thousand,  and 00/100 Dollars", 66},
        {"1000005.00", "One Million, Five and 00/100 Dollars", 72},
        {"1200345.67", "One Million, Two Hundred Thousand, Three Hundred Forty-Five and 67/100 Dollars", 30},
        {"7000300.40", "Seven Million, Three Hundred  and 40/100 Dollars", 60},
        {"3373373.77",
         "Three Million, Three Hundred Seventy-Three Thousand, Three Hundred Seventy-Three and 77/100 Dollars", 9},
        {"0.50", "Zero and 50/100 Dollars", 85},
        {"0.00", "Zero and 00/100 Dollars", 85},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const QString got = reports::amountInWords(data::Fixed::parse(c.amount, 2), words);
        // Two blanks part the words from the asterisks. For 7.05 the words take 24 characters, so
        // 24 + 2 + 84 gives 110.
        EXPECT_EQ(got, QString::fromLatin1(c.text) + "  " + QString(c.stars, '*'));
        EXPECT_EQ(got.size(), 110);
    }
    // One cent outside either end of the range gives an empty text, not cut or wrong words.
    for (const char* outside : {"-0.01", "10000000.00"})
        EXPECT_TRUE(reports::amountInWords(data::Fixed::parse(outside, 2), words).isEmpty()) << outside;
}

}  // namespace
