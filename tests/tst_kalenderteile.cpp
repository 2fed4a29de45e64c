// SPDX-FileCopyrightText: 2026 Das Gedenkbuch-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The parts of the publication that need no server: multistatus answers as servers really send
// them, the .netrc, and which addresses may be used.
#include "caldav/adresse.h"
#include "caldav/multistatus.h"
#include "caldav/netrc.h"
#include "caldav/termin.h"

#include <QFile>
#include <QTest>

class TestKalenderteile : public QObject {
    Q_OBJECT

private slots:
    // Each resource as "path status etag type owner": K a calendar with its components, S another
    // collection; the owner of its event is our entry's number, "fremd", or "-" without an event.
    void multistatus_data()
    {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Radicale, Kalender") << "radicale-kalender.xml" << "http://127.0.0.1:5232/anna/gb/"
                                            << QStringList{"/anna/gb/ 200 \"47aecc0e2376 K:VEVENT -"};
        QTest::newRow("Radicale, maskierte Adresse") << "radicale-termine.xml" << "http://127.0.0.1:5232/anna/gb/"
            << QStringList{"/anna/gb/Gebürtstag Anna.ics 200 \"6cff14d57e4c - fremd",
                           "/anna/gb/gedenkbuch-eintrag-1.ics 200 \"585703aa9c3d - 1"};
        QTest::newRow("404 in der 207") << "radicale-fehlt.xml" << "http://127.0.0.1:5232/anna/gb/"
            << QStringList{"/anna/gb/weg.ics 404  - -", "/anna/gb/Gebürtstag Anna.ics 200 \"6cff14d57e4c - fremd"};
        const QString sabre = "/remote.php/dav/calendars/anna/gedenkbuch/";
        QTest::newRow("d: und cal:, unsere UID ohne Fingerabdruck") << "sabre-termine.xml" << "https://k.example/dav/"
            << QStringList{sabre + "gedenkbuch-eintrag-7.ics 200 \"9f3b1c0d2e4a - 7",
                           sabre + "Feier übermorgen@familie.ics 200 \"77aa01\" - fremd"};
        QTest::newRow("nennt sich selbst, fremder Namensraum")
            << "icloud-selbst.xml" << "https://kalender.example:8443/1/"
            << QStringList{"/12345/calendars/gedenkbuch/ 200 \"HwoQEgwAAAh4 - -",
                           "/12345/calendars/gedenkbuch/gedenkbuch-eintrag-3.ics 200 \"C=12@U=0f1e\" - 3"};
        // clang-format on
    }

    void multistatus()
    {
        QFETCH(QString, datei);
        QFETCH(QString, basis);
        QFETCH(QStringList, erwartet);
        QFile f(QStringLiteral(GEDENKBUCH_BEISPIELE "/caldav/") + datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto ressourcen = caldav::multistatusLesen(f.readAll(), QUrl(basis));
        QVERIFY(ressourcen);
        QStringList gelesen;
        for (const caldav::Ressource& r : *ressourcen) {
            const auto unser = caldav::eigenerTermin(r.kalenderdaten);
            const QString eigner = unser ? QString::number(unser->id) : r.kalenderdaten.isEmpty() ? "-" : "fremd";
            gelesen << QStringList{r.pfad(), QString::number(r.status), QString::fromUtf8(r.etag.left(13)),
                                   r.kalender       ? "K:" + r.komponenten.join(u',')
                                       : r.sammlung ? "S"
                                                    : "-",
                                   eigner}
                           .join(u' ');
            QCOMPARE(r.url.host(), QUrl(basis).host());
        }
        QCOMPARE(gelesen, erwartet);
    }

    // The entry for k.example as "login:password", or "-" for none.
    void netrc_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Groß und klein, über Zeilen")
            << QByteArray("machine b.example login x password y\nmachine K.example\n\tlogin anna\n\tpassword geheim")
            << "" << "anna:geheim";
        QTest::newRow("default nur zuletzt")
            << QByteArray("default login gast password offen\nmachine k.example login anna password geheim") << ""
            << "anna:geheim";
        QTest::newRow("macdef, Anführungszeichen")
            << QByteArray("macdef init\nmachine k.example login x password y\n\n"
                          "machine k.example login anna password \"zwei \\\"W\\\"\"")
            << "" << "anna:zwei \"W\"";
        QTest::newRow("login aus der Adresse")
            << QByteArray("machine k.example login bert password b1 machine k.example login anna password a1") << "anna"
            << "anna:a1";
        QTest::newRow("default") << QByteArray("machine b.example login x password y default login g password o") << ""
                                 << "g:o";
        QTest::newRow("keiner") << QByteArray("machine b.example login x password y") << "" << "-";
        // clang-format on
    }

    void netrc()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, login);
        QFETCH(QString, erwartet);
        const auto zugang = caldav::netrcSuchen(text, "k.example", login);
        QCOMPARE(zugang ? zugang->login + u':' + zugang->passwort : QString("-"), erwartet);
    }

    // Plain http only to the loopback address, no password in the address.
    void adresse_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("http, 127.8.9.10") << "http://127.8.9.10/anna/gb/" << true;
        QTest::newRow("http, ::1") << "http://[::1]:5232/anna/gb/" << true;
        QTest::newRow("http, localhost") << "http://LocalHost/anna/gb/" << true;
        QTest::newRow("http, anderer Rechner") << "http://kalender.example/anna/gb/" << false;
        QTest::newRow("http, localhost als Vorsilbe") << "http://localhost.kalender.example/anna/gb/" << false;
        QTest::newRow("Kennwort in der Adresse") << "https://anna:geheim@kalender.example/anna/gb/" << false;
    }

    void adresse()
    {
        QFETCH(QString, url);
        QFETCH(bool, erlaubt);
        const QString fehler = caldav::adressfehler(QUrl(url));
        QCOMPARE(fehler.isEmpty(), erlaubt);
        QVERIFY(!fehler.contains("geheim"));
    }
};

QTEST_GUILESS_MAIN(TestKalenderteile)
#include "tst_kalenderteile.moc"
