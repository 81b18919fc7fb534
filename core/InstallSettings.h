#pragma once
// Settings of an installation that the program shows but does not own: who supplies and
// supports the program and where its documents can be downloaded (group [Supplier]), the web
// addresses of the Internet and Help menus (group [Internet]) and the bowling clip-art installer
// (group [Clipart]). They are read from "Installation.ini" in the shipped folders
// (core/Places.h). A missing supplier text keeps a neutral placeholder; a missing address or
// program name stays empty, and the menu item that needs it says that it is not set.
#include <QString>

struct SupplierInfo {
    QString Name;
    QString Address;      // lines joined by "\n"
    QString Phone;
    QString Hours;
    QString WebAddress;
    QString WebAddressAsSet; // the address as the installation sets it: empty when none (printed sheets)
    QString SupportMail;  // the address alone, without "mailto:"
    QString DocsDownload; // where the manual and the user guide can be downloaded
    QString TablesDownload; // where the pairing tables "<n>Lanes.asn" can be downloaded
};

// The placeholders shipped when the installation names no supplier.
SupplierInfo DefaultSupplierInfo();
// Reads the [Supplier] group of an INI file over the placeholders.
SupplierInfo ReadSupplierInfo(const QString& iniPath);
// The installation's settings, read once.
const SupplierInfo& Supplier();

// The web addresses the menus open.
struct InternetAddresses {
    QString HomePage;            // Internet > "&Visit The Tenvora Home Page"
    QString BowlingBodyHomePage; // Internet > the national bowling association's home page
    QString UpdateDownload;      // Internet > "&Download Our Current Version Of Tenvora"
    QString WhatsNew;            // Internet > "&What's New In The Current Version Of Tenvora"
    QString QuestionsAndAnswers; // Help > "&Questions and Answers"
};
InternetAddresses ReadInternetAddresses(const QString& iniPath);
const InternetAddresses& Internet();

// Utilities > "Install Bowling &Clipart": the installer's file name in the folder above the
// league folders and the folder it installs the pictures into.
struct ClipartSettings {
    QString Installer;
    QString Folder;
};
ClipartSettings ReadClipartSettings(const QString& iniPath);
const ClipartSettings& Clipart();

// The printer ports "LPT1" to "LPT4" (group [Ports]): the device path each is written to, raw
// (platform/RawPort.h). An empty or missing entry is /dev/lp0 to /dev/lp3.
struct PortSettings {
    QString Lpt[4];
};
PortSettings ReadPortSettings(const QString& iniPath);
const PortSettings& Ports();
// The device path of a port named "LPT1" to "LPT4" (any case); empty for another name.
QString PortDevice(const QString& port);

// The national women's bowling body's awards office (group [Awards]), printed on its award
// application: its telephone number in digits and the same number partly spelled in letters.
// Shipped empty; an empty number prints as nothing.
struct AwardsOfficeSettings {
    QString Phone;
    QString LetteredPhone;
};
AwardsOfficeSettings ReadAwardsOfficeSettings(const QString& iniPath);
const AwardsOfficeSettings& AwardsOffice();

// The league-standings site the document editor uploads report pages to (group [Standings]):
// its name as the menus and messages show it, its home page, the page on which a league
// registers, the upload page (its query is appended directly, so it ends with "?"; it must be
// https, as the site takes the league's password in it) and the league code of the local
// installation's login. Shipped empty: an empty address is not set; an empty name shows as
// "League Standings".
struct StandingsSettings {
    QString SiteName;
    QString HomeUrl;
    QString RegisterUrl;
    QString UploadUrl;
    QString LocalLeagueCode;
};
StandingsSettings ReadStandingsSettings(const QString& iniPath);
const StandingsSettings& Standings();

// Reads the installation's settings from this file from now on (tests); empty: the shipped one.
void UseInstallationIni(const QString& iniPath);
