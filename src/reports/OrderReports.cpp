// The maintenance reports: the work order and the change order that go to the contractor, and
// the lists of open work orders and open change orders.
#include "reports/OrderReports.h"

using namespace rpt;

namespace {

constexpr Align L = Align::Left;
constexpr Align C = Align::Centre;
constexpr Align R = Align::Right;

// The order block under the document's own number rows, from `top` down, 432 twips apart: every
// text grows. The two documents differ in the widths of the fields.
void addOrderBlock(Section& s, int top, int fieldWidth, int unitWidth, const FontSpec& font) {
    AddCaptionRows(s, 288,
                   {
                       {top, "Building", 1590, "Building", 1872, fieldWidth, 285, L, "", true},
                       {top + 432, "Unit", 1590, "Unit", 1872, unitWidth, 285, L, "", true},
                       {top + 864, "JobType", 1590, "JobType", 1872, fieldWidth, 300, L, "", true},
                       {top + 1296, "Start Date", 1590, "StartDate", 1872, fieldWidth, 285, L, "dddddd", true},
                       {top + 1728, "Contractor", 1590, "Contractor", 1872, fieldWidth, 285, L, "", true},
                   },
                   font);
}

// The estimated costs on the right, under their heading and its rule. On the change order the
// captions and fields are a little wider, the rows 285 high but for the first and the last, and
// the total is "TOTAL COST".
void addCosts(Section& s, bool changeOrder, const FontSpec& font) {
    const int captionWidth = changeOrder ? 1590 : 1584;
    const int fieldWidth = changeOrder ? 1155 : 1152;
    const int height = changeOrder ? 285 : 288;
    const int outer = changeOrder ? 300 : 288;  // the first and the last row
    s.items << Label(5760, 144, 5040, height, "ESTIMATED COSTS", C, font) << HRule(5760, 432, 5040);
    AddCaptionRows(s, 6912,
                   {
                       {576, "Hours", captionWidth, "Hours", 8496, fieldWidth, outer, R, "0.0", true},
                       {1008, "Hourly Rate", captionWidth, "HrRate", 8496, fieldWidth, height, R, "0.00", true},
                       {1440, "Labor", captionWidth, "Labor", 8496, fieldWidth, height, R, "#,##0.00", true},
                       {1872, "Materials", captionWidth, "Materials", 8496, fieldWidth, height, R, "#,##0.00", true},
                       {2304, "Other Charges", captionWidth, "Other", 8496, fieldWidth, height, R, "0.00", true},
                       {2736, changeOrder ? "TOTAL COST" : "TOTAL", captionWidth, "WOTotal", 8496, fieldWidth, outer, R,
                        "#,##0.00", true},
                   },
                   font);
}

// What both documents print below the costs: the description in its box, which never grows,
// the writing lines and the four signature lines, with the order's date above the first date
// line, the business under the first signature line, "Date" under the second date line and the
// contractor under the second signature line.
void addLowerHalf(Section& s, int width, int boxHeight, const FontSpec& font) {
    s.items << HRule(288, 3456, width)
            << Label(288, 3600, width, 285, "JOB  DESCRIPTION", C, Arial(12, true))
            << HRule(288, 3888, width);
    Item description = Field(288, 4032, width, boxHeight, "Description", L, font);
    description.wraps = true;
    s.items << description;
    for (int top = 6336; top <= 9792; top += 432) s.items << HRule(288, top, 10515);
    s.items << Field(288, 11088, 3600, 285, "WODate", C, font) << HRule(288, 11376, 3600)
            << HRule(4608, 11376, 6195) << Field(4608, 11468, 6195, 285, "Business", C, font)
            << HRule(288, 12384, 3600) << Label(288, 12384, 3600, 285, "Date", C, font)
            << HRule(4608, 12384, 6195) << Field(4608, 12468, 6195, 285, "Contractor", C, font);
}

// Where a document taller than its page goes on over a second one, it does so by whole parts:
// the description under its heading, the writing lines, the four signature lines.
void keepPartsTogether(Section& s) {
    KeepTogether(s, 3456, 4032);
    KeepTogether(s, 5760, 9792);
    KeepTogether(s, 11088, 12468);
}

// One column of an open-order list: its caption in the page header's boxed row, its field in
// the detail's boxed row.
struct ListColumn {
    const char* caption;
    int captionLeft, captionWidth;
    const char* field;
    int fieldLeft, fieldWidth;
    Align align;
    const char* format;
};

// A list of orders: the boxed caption row under the title block, one boxed 500-twip row per
// order, the amounts without grouping; nothing grows.
void orderList(Layout& l, std::initializer_list<ListColumn> columns, std::initializer_list<int> cellEdges,
               int captionRuleWidth, int lowerRuleWidth) {
    l.pageHeader.height = 2025;
    l.detail.height = 500;
    l.pageFooter.height = 430;
    l.pageHeader.items << HRule(144, 1584, captionRuleWidth) << HRule(144, 2016, captionRuleWidth);
    l.detail.items << HRule(144, 0, 14250) << HRule(144, 432, lowerRuleWidth);
    for (int x : cellEdges) {
        l.pageHeader.items << VRule(x, 1584, 435);
        l.detail.items << VRule(x, 0, 435);
    }
    for (const ListColumn& c : columns) {
        l.pageHeader.items << Label(c.captionLeft, 1728, c.captionWidth, 285, c.caption, C, Arial(9, true),
                                    QColor(0, 0, 128));
        l.detail.items << Field(c.fieldLeft, 144, c.fieldWidth, 285, c.field, c.align, l.reportFont, c.format);
    }
}

}  // namespace

void BuildWorkOrderLayout(Layout& l) {
    Section& d = l.detail;
    d.height = 12759;
    const FontSpec& font = l.reportFont;
    d.items << HRule(144, 0, 10650);
    AddCaptionRows(d, 288, {{144, "Work Order No.", 1590, "WorkOrderID", 1872, 3600, 285, L, "", true}}, font);
    addOrderBlock(d, 576, 4608, 4608, font);
    addCosts(d, false, font);
    addLowerHalf(d, 10512, 1728, font);
    d.items << Label(288, 5760, 720, 300, "Notes", L, font) << HRule(1008, 5904, 9792);
    keepPartsTogether(d);
}

// The work order's design one row lower, under the change order's own row, in Arial 9.75 bold
// whatever the report font; no "Notes" caption, the first writing line full width.
void BuildChangeOrderLayout(Layout& l) {
    Section& d = l.detail;
    d.height = 12897;
    const FontSpec font = Arial(9.75, true);
    AddCaptionRows(d, 288,
                   {
                       {144, "Change Order", 1584, "ChangeOrderID", 1872, 3600, 285, L, "", false, 288},
                       {576, "Work Order", 1590, "WorkOrderID", 1872, 3600, 285, L, "", true},
                   },
                   font);
    addOrderBlock(d, 1008, 4896, 3600, font);
    addCosts(d, true, font);
    addLowerHalf(d, 10515, 1725, font);
    d.items << HRule(288, 5904, 10515);
    keepPartsTogether(d);
    l.pageFooter.height = 432;
}

void BuildOpenWorkOrdersLayout(Layout& l) {
    orderList(l,
              {
                  {"W O Number", 144, 1305, "WorkOrderID", 288, 1152, L, ""},
                  {"Building", 1440, 2880, "Building", 1584, 2736, L, ""},
                  {"Unit", 4320, 1290, "Unit", 4464, 1152, L, ""},
                  {"Start Date", 5616, 1584, "StartDate", 5760, 1440, L, ""},
                  {"Contractor", 7200, 2592, "Contractor", 7344, 2448, L, ""},
                  {"Labor", 9792, 1290, "Labor", 9792, 1152, R, "0.00"},
                  {"Materials", 11088, 1155, "Materials", 11088, 1008, R, "0.00"},
                  {"Other", 12240, 1152, "Other", 12240, 1008, R, "0.00"},
                  {"Total", 13392, 1005, "WOTotal", 13392, 870, R, "0.00"},
              },
              {144, 1440, 4320, 5616, 7200, 9792, 11088, 12240, 13392, 14400}, 14256, 14259);
}

void BuildOpenChangeOrdersLayout(Layout& l) {
    orderList(l,
              {
                  {"C O Number", 144, 1305, "ChangeOrderID", 288, 1155, L, ""},
                  {"W O Number", 1440, 1305, "WorkOrderID", 1584, 1152, L, ""},
                  {"Building", 2736, 2880, "Building", 2880, 2745, L, ""},
                  {"Unit", 5616, 1005, "Unit", 5616, 1020, C, ""},
                  {"Start Date", 6624, 1296, "StartDate", 6768, 1152, L, ""},
                  {"Contractor", 7920, 2445, "Contractor", 8064, 2295, L, ""},
                  {"Labor", 10368, 1155, "Labor", 10368, 1011, R, "0.00"},
                  {"Materials", 11520, 1005, "Materials", 11520, 861, R, "0.00"},
                  {"Other", 12528, 1005, "Other", 12528, 861, R, "0.00"},
                  {"Total", 13536, 870, "WOTotal", 13536, 735, R, "0.00"},
              },
              {144, 1440, 2736, 5616, 6624, 7920, 10368, 11520, 12528, 13536, 14400}, 14265, 14265);
}

