#include "mainform/notes_text.h"

#include <cstddef>

namespace brevlin {

namespace {

const char* const kMemo1Lines[] = {
    "June 2010",
    "",
    "Brevlin works out cutting patterns for sawing a round log into boards of",
    "one chosen thickness. You give it the diameter at the small end of the",
    "log, because the small end is what limits every board along its length,",
    "and it tells you the blade heights and the width of each board.",
    "",
    "This first version set out to cover three ways of sawing a log:",
    "",
    "1. The whole log sawn into boards, with no cant left in the middle.",
    "",
    "2. Boards sawn all around the largest square cant that the log holds.",
    "",
    "3. Boards sawn around the largest cant of a width that you choose, for",
    "a beam or a post of a given size.",
    "",
    "Ideas for later versions: box sawing, where the heart of the log is",
    "boxed inside a small centre piece so the boards stay free of it; quarter",
    "sawing, for boards that show the rays and move less with the seasons;",
    "and logs whose cross section is closer to an ellipse than to a circle,",
    "which is most of them once you measure both ways across the end.",
    "",
    "An open question that I have not settled: how does the depth reading of",
    "a mill account for the blade thickness? Some mills show the height of",
    "the bottom of the blade above the bed, some the height of its top, and",
    "the two readings differ by one kerf on every board you cut. Until this",
    "is settled, make a test cut on your own mill, measure the board you get",
    "and compare it with the listing before you trust the numbers on a good",
    "log. If you know how your mill reads, please write and tell me, so that",
    "a later version can allow for it.",
};
const char* const kMemo2Lines[] = {
    "October 2017, version 4",
    "",
    "All cut heights are in inches above the bed of the mill. The first",
    "cut is made on Face 1; then the log is turned a quarter turn",
    "counterclockwise to Face 2, again to Face 3 and again to Face 4.",
    "Each face has its own drawing on its own tab, and selecting a tab",
    "plans that face with the values in the boxes.",
    "",
    "Two ways of sawing are supported. The first saws down to a cant of",
    "the width you enter, turning the log 90 degrees counterclockwise",
    "between faces. The second, chosen with a cant width of 0, flat saws",
    "the whole log as Face 1, from the top down to the minimum blade",
    "height.",
    "",
    "A cant width equal to the diameter or larger gives the largest",
    "square cant that the log holds.",
    "",
    "Results are shown in tenths of an inch or in sixteenths of an inch,",
    "as chosen under Text output format. The fractions are rounded to the",
    "nearest sixteenth and reduced, so 8/16 shows as 1/2.",
    "",
    "Set the blade thickness to 0 unless you know that your mill's scale",
    "leaves the kerf out. With 0 the boards come out about a sixteenth of",
    "an inch under size, which most users accept, and the heights then",
    "match the marks on the scale.",
    "",
    "This program is given away in the hope that it is useful. If you",
    "find a mistake, see a result that looks wrong, or have an idea for",
    "a way of sawing that it should cover, please send a report. Say",
    "which values you entered and what you expected to see.",
    "",
    "Happy sawing.",
};

const char* const kMemo4Lines[] = {
    "Note: Cant width of zero will flat saw entire log as ",
    "Face 1.",
    "",
    "Cant width at or greater than diameter will set cant ",
    "size to max square cant for this diameter.",
};

template <std::size_t N>
QStringList ToList(const char* const (&lines)[N]) {
  QStringList list;
  list.reserve(N);
  for (const char* line : lines)
    list.append(QString::fromLatin1(line));
  return list;
}

}  // namespace

QStringList Memo1Lines() {
  return ToList(kMemo1Lines);
}
QStringList Memo2Lines() {
  return ToList(kMemo2Lines);
}
QStringList Memo4Lines() {
  return ToList(kMemo4Lines);
}

QString LinkLineText() {
  return QStringLiteral(
      "Brevlin, June 2010 and October 2017, by the Brevlin developers  -  click here for the "
      "user guide");
}

}  // namespace brevlin
