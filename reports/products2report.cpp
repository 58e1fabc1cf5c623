/*
 * Builds an HTML list of shop links for the finger sectors whose energy falls outside a band. When
 * the base class builds its content, fillValues walks the fingers of the current document,
 * compares each sector's energy with the two limits and takes product slugs from the table for the
 * low or the high side. appendProductRow turns each hit into a table row, and the collected rows
 * reach the template as the named value PRODUCTLIST. The tables are read purely by position,
 * finger number first and sector index second, so their order has to match the finger types and
 * each finger's sector list.
 */
#include "reports/products2report.h"

#include "app/appconfig.h"
#include "app/drawhelpers.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingersector.h"
#include "scan/fingertype.h"

namespace {

using Products2ReportTable = Products2Report::ProductTable;

// The shop's product slugs for each finger sector, for energies below and
// above the normal band.
const Products2ReportTable productsReportLowEnergy = {{
        {{"calm-herbal-tea"},
         {"iron-gentle", "heart-hawthorn"},
         {"artichoke-extract", "joint-collagen", "lymph-cleanse-drops"},
         {"rhodiola-stress"},
         {"eye-lutein", "sleep-balance-drops"},
         {"ginseng-vitality", "b-complex-active", "coenzyme-q10"},
         {"magnesium-citrate"},
         {"digestive-enzymes", "ashwagandha-root"}},
        {{"heart-hawthorn", "bilberry-extract", "vital-energy-complex"},
         {"joint-collagen"},
         {"hormone-balance-maca", "vitamin-d3-k2"},
         {"sleep-balance-drops", "liver-detox-tea", "lung-thyme-syrup"},
         {"b-complex-active"},
         {"kidney-care-tea", "glucosamine-chondroitin"},
         {"ashwagandha-root", "spirulina-tablets", "zinc-bisglycinate"},
         {"bilberry-extract"},
         {"lymph-cleanse-drops", "vitamin-c-acerola"}},
        {{"vitamin-d3-k2", "nettle-infusion", "turmeric-curcumin"},
         {"liver-detox-tea"},
         {"coenzyme-q10", "thyroid-iodine-kelp"},
         {"glucosamine-chondroitin", "sinus-relief-spray", "probiotic-flora"},
         {"spirulina-tablets"},
         {"vital-energy-complex", "milk-thistle"},
         {"vitamin-c-acerola", "ginkgo-memory", "adrenal-support"}},
        {{"nettle-infusion"},
         {"lung-thyme-syrup", "chlorella-tablets"},
         {"thyroid-iodine-kelp", "omega-3-capsules", "artichoke-extract"},
         {"sinus-relief-spray"},
         {"zinc-bisglycinate", "cranberry-capsules"},
         {"milk-thistle", "eucalyptus-balm", "ginseng-vitality"},
         {"ginkgo-memory"},
         {"turmeric-curcumin", "calm-herbal-tea"},
         {"chlorella-tablets", "iron-gentle", "heart-hawthorn"}},
        {{"omega-3-capsules"},
         {"probiotic-flora", "rhodiola-stress"},
         {"cranberry-capsules", "eye-lutein", "sleep-balance-drops"},
         {"eucalyptus-balm"},
         {"adrenal-support", "magnesium-citrate"},
         {"calm-herbal-tea", "digestive-enzymes", "ashwagandha-root"}},
        {{"iron-gentle"},
         {"artichoke-extract", "joint-collagen"},
         {"rhodiola-stress", "hormone-balance-maca", "vitamin-d3-k2"},
         {"eye-lutein"},
         {"ginseng-vitality", "b-complex-active"},
         {"magnesium-citrate", "kidney-care-tea", "glucosamine-chondroitin"},
         {"digestive-enzymes"},
         {"heart-hawthorn", "bilberry-extract"}},
        {{"joint-collagen", "lymph-cleanse-drops", "vitamin-c-acerola"},
         {"hormone-balance-maca"},
         {"sleep-balance-drops", "liver-detox-tea"},
         {"b-complex-active", "coenzyme-q10", "thyroid-iodine-kelp"},
         {"kidney-care-tea"},
         {"ashwagandha-root", "spirulina-tablets"},
         {"bilberry-extract", "vital-energy-complex", "milk-thistle"},
         {"lymph-cleanse-drops"},
         {"vitamin-d3-k2", "nettle-infusion"}},
        {{"liver-detox-tea", "lung-thyme-syrup", "chlorella-tablets"},
         {"coenzyme-q10"},
         {"glucosamine-chondroitin", "sinus-relief-spray"},
         {"spirulina-tablets", "zinc-bisglycinate", "cranberry-capsules"},
         {"vital-energy-complex"},
         {"vitamin-c-acerola", "ginkgo-memory"},
         {"nettle-infusion", "turmeric-curcumin", "calm-herbal-tea"}},
        {{"lung-thyme-syrup"},
         {"thyroid-iodine-kelp", "omega-3-capsules"},
         {"sinus-relief-spray", "probiotic-flora", "rhodiola-stress"},
         {"zinc-bisglycinate"},
         {"milk-thistle", "eucalyptus-balm"},
         {"ginkgo-memory", "adrenal-support", "magnesium-citrate"},
         {"turmeric-curcumin"},
         {"chlorella-tablets", "iron-gentle"},
         {"omega-3-capsules", "artichoke-extract", "joint-collagen"}},
        {{"probiotic-flora"},
         {"cranberry-capsules", "eye-lutein"},
         {"eucalyptus-balm", "ginseng-vitality", "b-complex-active"},
         {"adrenal-support"},
         {"calm-herbal-tea", "digestive-enzymes"},
         {"iron-gentle", "heart-hawthorn", "bilberry-extract"}},
}};

// Groups and entries line up with the low table: 8, 9, 7, 9 and 6 entries in the first five
// groups, and the same again in the last five. The first entry of the first group, for example, is
// calm-herbal-tea below the band and three slugs starting with ginseng-vitality above it. A sector
// added or moved in one table has to be added or moved in the other.
const Products2ReportTable productsReportHighEnergy = {{
        {{"ginseng-vitality", "b-complex-active", "coenzyme-q10"},
         {"magnesium-citrate"},
         {"digestive-enzymes", "ashwagandha-root"},
         {"heart-hawthorn", "bilberry-extract", "vital-energy-complex"},
         {"joint-collagen"},
         {"hormone-balance-maca", "vitamin-d3-k2"},
         {"sleep-balance-drops", "liver-detox-tea", "lung-thyme-syrup"},
         {"b-complex-active"}},
        {{"kidney-care-tea", "glucosamine-chondroitin"},
         {"ashwagandha-root", "spirulina-tablets", "zinc-bisglycinate"},
         {"bilberry-extract"},
         {"lymph-cleanse-drops", "vitamin-c-acerola"},
         {"vitamin-d3-k2", "nettle-infusion", "turmeric-curcumin"},
         {"liver-detox-tea"},
         {"coenzyme-q10", "thyroid-iodine-kelp"},
         {"glucosamine-chondroitin", "sinus-relief-spray", "probiotic-flora"},
         {"spirulina-tablets"}},
        {{"vital-energy-complex", "milk-thistle"},
         {"vitamin-c-acerola", "ginkgo-memory", "adrenal-support"},
         {"nettle-infusion"},
         {"lung-thyme-syrup", "chlorella-tablets"},
         {"thyroid-iodine-kelp", "omega-3-capsules", "artichoke-extract"},
         {"sinus-relief-spray"},
         {"zinc-bisglycinate", "cranberry-capsules"}},
        {{"milk-thistle", "eucalyptus-balm", "ginseng-vitality"},
         {"ginkgo-memory"},
         {"turmeric-curcumin", "calm-herbal-tea"},
         {"chlorella-tablets", "iron-gentle", "heart-hawthorn"},
         {"omega-3-capsules"},
         {"probiotic-flora", "rhodiola-stress"},
         {"cranberry-capsules", "eye-lutein", "sleep-balance-drops"},
         {"eucalyptus-balm"},
         {"adrenal-support", "magnesium-citrate"}},
        {{"calm-herbal-tea", "digestive-enzymes", "ashwagandha-root"},
         {"iron-gentle"},
         {"artichoke-extract", "joint-collagen"},
         {"rhodiola-stress", "hormone-balance-maca", "vitamin-d3-k2"},
         {"eye-lutein"},
         {"ginseng-vitality", "b-complex-active"}},
        {{"magnesium-citrate", "kidney-care-tea", "glucosamine-chondroitin"},
         {"digestive-enzymes"},
         {"heart-hawthorn", "bilberry-extract"},
         {"joint-collagen", "lymph-cleanse-drops", "vitamin-c-acerola"},
         {"hormone-balance-maca"},
         {"sleep-balance-drops", "liver-detox-tea"},
         {"b-complex-active", "coenzyme-q10", "thyroid-iodine-kelp"},
         {"kidney-care-tea"}},
        {{"ashwagandha-root", "spirulina-tablets"},
         {"bilberry-extract", "vital-energy-complex", "milk-thistle"},
         {"lymph-cleanse-drops"},
         {"vitamin-d3-k2", "nettle-infusion"},
         {"liver-detox-tea", "lung-thyme-syrup", "chlorella-tablets"},
         {"coenzyme-q10"},
         {"glucosamine-chondroitin", "sinus-relief-spray"},
         {"spirulina-tablets", "zinc-bisglycinate", "cranberry-capsules"},
         {"vital-energy-complex"}},
        {{"vitamin-c-acerola", "ginkgo-memory"},
         {"nettle-infusion", "turmeric-curcumin", "calm-herbal-tea"},
         {"lung-thyme-syrup"},
         {"thyroid-iodine-kelp", "omega-3-capsules"},
         {"sinus-relief-spray", "probiotic-flora", "rhodiola-stress"},
         {"zinc-bisglycinate"},
         {"milk-thistle", "eucalyptus-balm"}},
        {{"ginkgo-memory", "adrenal-support", "magnesium-citrate"},
         {"turmeric-curcumin"},
         {"chlorella-tablets", "iron-gentle"},
         {"omega-3-capsules", "artichoke-extract", "joint-collagen"},
         {"probiotic-flora"},
         {"cranberry-capsules", "eye-lutein"},
         {"eucalyptus-balm", "ginseng-vitality", "b-complex-active"},
         {"adrenal-support"},
         {"calm-herbal-tea", "digestive-enzymes"}},
        {{"iron-gentle", "heart-hawthorn", "bilberry-extract"},
         {"artichoke-extract"},
         {"rhodiola-stress", "hormone-balance-maca"},
         {"eye-lutein", "sleep-balance-drops", "liver-detox-tea"},
         {"ginseng-vitality"},
         {"magnesium-citrate", "kidney-care-tea"}},
}};

// The partner shop's product pages: the setting "reports/shopbaseurl", a web
// address whose path is "/produit/".
const char *const productsReportShopBaseUrl = "https://shop.velmora.example/produit/";

} // namespace

// The limits, the shop address and both tables are set once here, so a changed setting shows only
// in a report created afterwards. Copying the tables is cheap, because QList shares its data until
// one side is modified.
Products2Report::Products2Report(QObject *parent)
    : Report(parent)
    , m_upperEnergyLimit(7.0)
    , m_lowerEnergyLimit(3.0)
    , m_shopBaseUrl(
              AppConfig::instance()->stringValue(QStringLiteral("reports/shopbaseurl"),
                                                 QString::fromLatin1(productsReportShopBaseUrl)))
    , m_lowEnergyProducts(productsReportLowEnergy)
    , m_highEnergyProducts(productsReportHighEnergy)
{
    // print() hands this id to ReportPrinter, which supplies the page size, so another id would
    // select other page options.
    setReportId(QStringLiteral("fodrareport"));
    // The template needs the placeholders PRODUCTSHEADING and PRODUCTLIST; a value without a
    // placeholder is simply not shown.
    loadTemplate("fodra_report.html");
}

Products2Report::~Products2Report() = default;

// Appends one row and leaves what rows already holds. The sector name and the slugs are expected
// as plain text and are escaped here, so a caller that escaped them first would get them escaped
// twice. An empty product list still gives a row, with nothing in its second cell.
void Products2Report::appendProductRow(QString &rows, const QString &sectorName,
                                       const QStringList &products, const QColor &color) const
{
    QString links;
    for (const QString &slug : products) {
        // The break goes only between links: three slugs give three links and two breaks.
        if (!links.isEmpty())
            links += QStringLiteral("<br>");
        // Nothing is put between address and slug, so the address must end with a slash; the slug
        // gets its own, and eye-lutein closes the link as eye-lutein/. The full address is also
        // the visible text, so it can still be read on paper. Both arguments are filled in one
        // pass, so a percent sign followed by a digit in the address is not taken for a place
        // marker.
        links += QStringLiteral("<a href=\"%1%2/\">%1%2/</a>")
                         .arg(m_shopBaseUrl.toHtmlEscaped(), slug.toHtmlEscaped());
    }
    // The shop's addresses read from left to right, in an Arabic report too.
    rows += QStringLiteral("<tr><td bgcolor=\"%2\">%1</td><td dir=\"ltr\">%3</td></tr>")
                    .arg(sectorName.toHtmlEscaped(), color.name(), links);
}

// Returns plain text, which a caller has to escape before putting it into HTML, as fillValues
// does. Being static, it needs no report object.
QString Products2Report::heading()
{
    return tr("Recommended products");
}

// Collects rows in finger order and, within a finger, in sector order. A document without finger
// data ends with the same text as one whose sectors all lie inside the band.
void Products2Report::fillValues()
{
    Report::fillValues();
    setReportValue(QStringLiteral("PRODUCTSHEADING"), heading().toHtmlEscaped());
    // Without a document, fingers is null and the loop below ends before its first pass.
    DataFile *file = dataFile();
    FingerParams *fingers = file ? file->fingerParams(false) : nullptr;

    QString rows;
    // The finger whose heading row was written last; -1 matches no finger, so the first hit gets a
    // heading.
    int lastFinger = -1;
    // The finger types have to be consecutive integers, because f is stepped by one, cast back to
    // the enum and used as the group index in the tables.
    for (int f = FingerType::FINGER_1R; fingers && f <= FingerType::FINGER_5L; ++f) {
        const FingerParam *finger = fingers->get(FingerType::Type(f));
        // A finger that is not there is skipped without shifting the others, since the group is
        // chosen by f and not by a count of the fingers found.
        if (!finger)
            continue;
        const QList<FingerSector *> sectors = finger->sectorList();
        for (int i = 0; i < sectors.size(); ++i) {
            const double energy = sectors.at(i)->energyI();
            const ProductTable *table = nullptr;
            int factor = 100;
            // Both comparisons are strict, so the limits themselves belong to the band: with 3.0
            // and 7.0, an energy of 2.9 takes the low table, 7.1 the high one, and exactly 3.0 or
            // 7.0 gives no row.
            if (energy < m_lowerEnergyLimit) {
                table = &m_lowEnergyProducts;
                // The factor is a percentage for QColor::lighter: 130 brightens the energy colour
                // by 30 percent, the 110 of the high side by 10, and 100 would leave it unchanged.
                factor = 130;
            } else if (energy > m_upperEnergyLimit) {
                table = &m_highEnergyProducts;
                factor = 110;
            } else {
                // Leaving here, before the heading is written, keeps a finger whose sectors are
                // all inside the band out of the list entirely. Past this point table is never
                // null.
                continue;
            }
            // Written only at a finger's first hit: with the second and fifth sector outside the
            // band, the heading stands before the second and is not repeated before the fifth.
            if (lastFinger != f)
                rows += QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td></tr>")
                                .arg(finger->name().toHtmlEscaped());
            const QColor color = fingerEnergyColor(energy).lighter(factor);
            // Both tables hold ten groups, so f has to stay within 0 to 9; at() offers no fallback
            // for an index outside the list.
            const QList<QStringList> &group = table->at(f);
            // A finger may have more sectors than its group has entries: in a group of six, the
            // seventh sector (i = 6) gets an empty list and so a row without links.
            const QStringList products = i < group.size() ? group.at(i) : QStringList();
            appendProductRow(rows, sectors.at(i)->name(), products, color);
            lastFinger = f;
        }
    }

    // The rows are finished HTML and must not be escaped again. The value is set in the empty case
    // too, because an unset name would leave its placeholder standing in the page.
    setReportValue(QStringLiteral("PRODUCTLIST"),
                   rows.isEmpty()
                           ? tr("List empty")
                           : QStringLiteral("<table border=\"1\" style=\"border-style:solid\" "
                                            "cellspacing=\"-1\" cellpadding=\"3\" "
                                            "width=\"100%\">")
                                     + rows + QStringLiteral("</table>"));
}
