/*
 * Turns the groups of one INI file into plain settings structs and keeps a single program-wide
 * copy of them. Each Read function calls readGroup for its own group and lays the values over
 * defaults or leaves them empty, so it can be used alone on any file. readAll joins the six
 * results, and settings() stores them on first use. The public accessors hand out references into
 * that stored object, and UseInstallationIni overwrites it in place.
 */
#include "core/InstallSettings.h"

#include "core/Places.h"

#include <QFile>
#include <QHash>

namespace {

// One group's values exactly as written, read line by line. QSettings would read a value with a
// comma as a list (which comes back empty), cut it at a ';' and take its backslashes as escapes,
// and an address, opening hours or a firm's name often hold those. A value may be put in double
// quotes; lines starting with ';' or '#' are comments.
QHash<QString, QString> readGroup(const QString& iniPath, const QString& group)
{
    // An empty path or a file that cannot be opened gives an empty table, the same result as a
    // missing group, so the readers fall back to their defaults without an error.
    QHash<QString, QString> values;
    QFile file(iniPath);
    if (iniPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return values;
    // The heading is compared as a whole trimmed line: "[ports]" matches, but a heading with text
    // after the bracket does not.
    const QString wanted = u'[' + group + u']';
    bool inGroup = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        // Every heading sets the state anew, so a group that appears twice contributes the lines
        // of both parts.
        if (line.startsWith(u'[')) {
            inGroup = line.compare(wanted, Qt::CaseInsensitive) == 0;
            continue;
        }
        // Only the first '=' splits the line: "UploadUrl=page?a=b" gives the key "UploadUrl" and
        // the value "page?a=b". A line without '=' or with nothing before it is dropped.
        const qsizetype eq = line.indexOf(u'=');
        if (!inGroup || eq <= 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        // The length test keeps a lone quote mark as it is. One outer pair is removed, and ""
        // becomes an empty value, which the readers treat like a missing one.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        // A repeated key keeps its later value. Keys retain their case, so lookups by name are
        // case-sensitive.
        values.insert(line.left(eq).trimmed(), value);
    }
    return values;
}

} // namespace

SupplierInfo DefaultSupplierInfo()
{
    SupplierInfo s;
    s.Name = QStringLiteral("Your league software supplier");
    s.Address = QStringLiteral("The supplier's address is in the documents that came with the program.");
    s.Phone = QStringLiteral("Phone: see your supplier's documents");
    s.Hours = QStringLiteral("Hours: see your supplier's documents");
    s.WebAddress = QStringLiteral("Web: see your supplier's documents");
    s.SupportMail = QString();
    s.DocsDownload = QStringLiteral("your supplier's web page");
    s.TablesDownload = QStringLiteral("your supplier's web page");
    return s;
}

SupplierInfo ReadSupplierInfo(const QString& iniPath)
{
    SupplierInfo s = DefaultSupplierInfo();
    const QHash<QString, QString> ini = readGroup(iniPath, QStringLiteral("Supplier"));
    // Overwrites a field only with a non-blank value, so the placeholder set beforehand survives
    // an empty entry.
    auto take = [&ini](const char* key, QString& field) {
        const QString value = ini.value(QLatin1String(key)).trimmed();
        if (!value.isEmpty())
            field = value;
    };
    take("Name", s.Name);
    take("Address", s.Address);
    take("Phone", s.Phone);
    take("Hours", s.Hours);
    take("WebAddress", s.WebAddress);
    // Read from the table again because WebAddress may by now hold the placeholder, which cannot
    // be told apart from a configured address.
    s.WebAddressAsSet = ini.value(QStringLiteral("WebAddress")).trimmed();
    take("SupportMail", s.SupportMail);
    take("DocsDownload", s.DocsDownload);
    take("TablesDownload", s.TablesDownload);
    // INI values cannot hold line ends: the address's lines are separated by " | ".
    s.Address.replace(QStringLiteral(" | "), QStringLiteral("\n"));
    return s;
}

InternetAddresses ReadInternetAddresses(const QString& iniPath)
{
    InternetAddresses a;
    const QHash<QString, QString> ini = readGroup(iniPath, QStringLiteral("Internet"));
    auto take = [&ini](const char* key) { return ini.value(QLatin1String(key)).trimmed(); };
    a.HomePage = take("HomePage");
    a.BowlingBodyHomePage = take("BowlingBodyHomePage");
    a.UpdateDownload = take("UpdateDownload");
    a.WhatsNew = take("WhatsNew");
    a.QuestionsAndAnswers = take("QuestionsAndAnswers");
    return a;
}

ClipartSettings ReadClipartSettings(const QString& iniPath)
{
    ClipartSettings c;
    const QHash<QString, QString> ini = readGroup(iniPath, QStringLiteral("Clipart"));
    c.Installer = ini.value(QStringLiteral("Installer")).trimmed();
    c.Folder = ini.value(QStringLiteral("Folder")).trimmed();
    return c;
}

PortSettings ReadPortSettings(const QString& iniPath)
{
    PortSettings p;
    const QHash<QString, QString> ini = readGroup(iniPath, QStringLiteral("Ports"));
    // The defaults must be in place before the entries are applied: LPT1 is index 0 and starts as
    // /dev/lp0.
    for (int i = 0; i < 4; ++i)
        p.Lpt[i] = QStringLiteral("/dev/lp%1").arg(i);
    // The port names in any case, as the old program took "lpt1" and "LPT1" alike.
    for (auto it = ini.cbegin(); it != ini.cend(); ++it) {
        const QString key = it.key().toUpper();
        const QString value = it.value().trimmed();
        for (int i = 0; i < 4; ++i)
            if (key == QStringLiteral("LPT%1").arg(i + 1) && !value.isEmpty())
                p.Lpt[i] = value;
    }
    return p;
}

AwardsOfficeSettings ReadAwardsOfficeSettings(const QString& iniPath)
{
    AwardsOfficeSettings a;
    const QHash<QString, QString> ini = readGroup(iniPath, QStringLiteral("Awards"));
    a.Phone = ini.value(QStringLiteral("Phone")).trimmed();
    a.LetteredPhone = ini.value(QStringLiteral("LetteredPhone")).trimmed();
    return a;
}

StandingsSettings ReadStandingsSettings(const QString& iniPath)
{
    StandingsSettings t;
    const QHash<QString, QString> ini = readGroup(iniPath, QStringLiteral("Standings"));
    auto take = [&ini](const char* key) { return ini.value(QLatin1String(key)).trimmed(); };
    t.SiteName = take("SiteName");
    t.HomeUrl = take("HomeUrl");
    t.RegisterUrl = take("RegisterUrl");
    t.UploadUrl = take("UploadUrl");
    t.LocalLeagueCode = take("LocalLeagueCode");
    return t;
}

namespace {

// readAll fills this by position, so the member order must match its initializer list.
struct InstallSettings {
    SupplierInfo supplier;
    InternetAddresses internet;
    ClipartSettings clipart;
    PortSettings ports;
    AwardsOfficeSettings awardsOffice;
    StandingsSettings standings;
};

InstallSettings readAll(const QString& iniPath)
{
    return {ReadSupplierInfo(iniPath), ReadInternetAddresses(iniPath), ReadClipartSettings(iniPath),
            ReadPortSettings(iniPath), ReadAwardsOfficeSettings(iniPath),
            ReadStandingsSettings(iniPath)};
}

// The static is filled during the first call and lives until the program ends. The reference is
// mutable so that UseInstallationIni can replace the contents.
InstallSettings& settings()
{
    static InstallSettings s = readAll(FindShipped(QStringLiteral("Installation.ini")));
    return s;
}

} // namespace

// The reference stays valid after UseInstallationIni, but then shows the new values; a copied
// string keeps the old one.
const SupplierInfo& Supplier()
{
    return settings().supplier;
}

const InternetAddresses& Internet()
{
    return settings().internet;
}

const ClipartSettings& Clipart()
{
    return settings().clipart;
}

const PortSettings& Ports()
{
    return settings().ports;
}

const AwardsOfficeSettings& AwardsOffice()
{
    return settings().awardsOffice;
}

const StandingsSettings& Standings()
{
    return settings().standings;
}

// " lpt2 " is trimmed and raised to "LPT2", matches at i = 1 and yields /dev/lp1 unless configured
// otherwise. "LPT2:" matches nothing.
QString PortDevice(const QString& port)
{
    const QString name = port.trimmed().toUpper();
    for (int i = 0; i < 4; ++i)
        if (name == QStringLiteral("LPT%1").arg(i + 1))
            return Ports().Lpt[i];
    return QString();
}

// All six groups are replaced together. A path that cannot be read resets them to defaults and
// empty values; the previous settings are not kept.
void UseInstallationIni(const QString& iniPath)
{
    settings() = readAll(iniPath.isEmpty() ? FindShipped(QStringLiteral("Installation.ini")) : iniPath);
}
