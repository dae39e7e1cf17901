"""primitiva-cli update, update --rebuild, update --prizes, prizes and balance against a local
server that answers like the lottery operator's results feed, directly and through tinyproxy."""

import datetime
import http.server
import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.parse

from clitest import free_port, start_tinyproxy

CLI = os.environ["PRIMITIVA_CLI"]
FEED_PATH = "/servicios/buscadorSorteos"
RESULTS_PATH = "/shared/primitiva-history.csv"
NO_DRAW = "No se ha encontrado ningún registro para los parámetros introducidos."

TABLE = [
    {"tipo": "Especial (6 Aciertos + R)", "premio": "0.00", "ganadores": "0"},
    {"tipo": "1ª (6 Aciertos)", "premio": "0.00", "ganadores": "0"},
    {"tipo": "2ª (5 Aciertos + C)", "premio": "75263.46", "ganadores": "2"},
    {"tipo": "3ª (5 Aciertos)", "premio": "1957.21", "ganadores": "141"},
    {"tipo": "4ª (4 Aciertos)", "premio": "52.80", "ganadores": "7602"},
    {"tipo": "5ª (3 Aciertos)", "premio": "8.00", "ganadores": "148435"},
    {"tipo": "Reintegro", "premio": "1.00", "ganadores": "807223"},
]


# One draw as the operator's service publishes it, abridged.
OPERATOR_DRAW = {
    "id_sorteo": "1174804077", "fecha_sorteo": "2022-08-29 00:00:00", "dia_semana": "lunes",
    "game_id": "LAPR", "anyo": "2022", "numero": 77,
    "combinacion": "07 - 08 - 16 - 19 - 20 - 41 C(46) R(3)",
    "combinacion_acta": "16 - 20 - 08 - 41 - 07 - 19 C(46) R(3)",
    "premio_bote": "29900000", "apuestas": "5598526",
    "escrutinio": [
        {"tipo": "Especial (6 Aciertos + R) ", "categoria": 1, "ganadores": "0", "premio": "0,00"},
        {"tipo": "1\u00aa (6 Aciertos) ", "categoria": 2, "ganadores": "0", "premio": "0,00"},
        {"tipo": "2\u00aa (5 Aciertos + C) ", "categoria": 3, "ganadores": "2", "premio": "51453,14"},
        {"tipo": "3\u00aa (5 Aciertos) ", "categoria": 4, "ganadores": "93", "premio": "2028,62"},
        {"tipo": "4\u00aa (4 Aciertos) ", "categoria": 5, "ganadores": "5159", "premio": "53,19"},
        {"tipo": "5\u00aa (3 Aciertos) ", "categoria": 6, "ganadores": "100529", "premio": "8,00"},
        {"tipo": "Reintegro", "categoria": 7, "ganadores": "575452", "premio": "1,00"}],
    "joker": {"combinacion": "9425677"}}


def draw(day, combination, table=TABLE):
    entry = {"id_sorteo": "1", "fecha_sorteo": f"{day:%Y-%m-%d} 00:00:00", "game_id": "LAPR",
             "combinacion": combination, "premio_bote": "15000000.00"}
    if table is not None:
        entry["escrutinio"] = table
    return entry


class FeedServer:
    """Answers GET /servicios/buscadorSorteos?game_id=LAPR&... by the range's first day:
    first day -> ("json", list) | ("reply", status, content type, body bytes) | ("silent",).
    Ranges not in the table get an empty list."""

    def __init__(self):
        self.answers = {}
        self.requests = []
        self.results_file = None  # (status, body) served at RESULTS_PATH
        self.accepts = []
        self.release = threading.Event()
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                url = urllib.parse.urlsplit(self.path)
                query = urllib.parse.parse_qs(url.query)
                server.requests.append((self.path, self.headers.get("User-Agent", "")))
                server.accepts.append(self.headers.get("Accept", ""))
                if url.path == RESULTS_PATH and server.results_file:
                    return self.answer(server.results_file[0], "text/csv", server.results_file[1])
                if url.path != FEED_PATH or query.get("game_id") != ["LAPR"] or query.get("celebrados") != ["true"]:
                    return self.answer(400, "text/plain", b"bad request")
                first = query.get("fechaInicioInclusiva", [""])[0]
                kind, *rest = server.answers.get(first, ("json", []))
                if kind == "silent":
                    server.release.wait(60)
                elif kind == "json":
                    self.answer(200, "application/json", json.dumps(rest[0]).encode())
                else:
                    self.answer(*rest)

            def answer(self, status, content_type, body):
                self.send_response(status)
                self.send_header("Content-Type", content_type)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]
        self.address = f"http://127.0.0.1:{self.port}{FEED_PATH}"
        self.results_address = f"http://127.0.0.1:{self.port}{RESULTS_PATH}"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.release.set()
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join(10)


def chunk_starts(after, today):
    """The first days of the 90-day ranges the update asks for."""
    starts = []
    day = after + datetime.timedelta(days=1)
    while day <= today:
        starts.append(day)
        day += datetime.timedelta(days=90)
    return starts


class Feed(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="primitiva-feed-")
        self.server = FeedServer()
        self.today = datetime.date.today()
        # The latest stored draw lies a little over 90 days back: two ranges to ask for.
        self.latest = self.today - datetime.timedelta(days=100)
        self.import_lines([f"{self.latest:%Y-%m-%d},1,9,20,22,37,45,2,9"])
        # With its prize table, the update asks from the day after it.
        self.write_prizes(self.latest)
        self.starts = chunk_starts(self.latest, self.today)
        self.assertEqual(len(self.starts), 2)

    def tearDown(self):
        self.server.stop()
        shutil.rmtree(self.home, ignore_errors=True)

    def run_cli(self, *args, feed=None):
        env = dict(os.environ, PRIMITIVA_HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"))
        feed = self.server.address if feed is None else feed
        return subprocess.run([CLI, "--home", self.home, "--defaults", "--set", "DrawServer=",
                               "--set", f"ResultsFeed={feed}", *args],
                              capture_output=True, text=True, env=env, timeout=120)

    def cli(self, *args, **kwargs):
        result = self.run_cli(*args, **kwargs)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def import_lines(self, lines):
        path = os.path.join(self.home, "draws.csv")
        with open(path, "w") as f:
            f.write("".join(line + "\n" for line in lines))
        self.cli("import", path)

    def write_prizes(self, *days):
        with open(os.path.join(self.home, "primitiva-prizes.csv"), "w") as f:
            f.write("date,category,winners,amount\n" + "".join(f"{d:%Y-%m-%d},R,1,100\n" for d in days))

    def files(self):
        out = []
        for name in ("primitiva.dat", "primitiva-prizes.csv"):
            path = os.path.join(self.home, name)
            out.append(open(path, "rb").read() if os.path.exists(path) else None)
        return out

    def test_update_fetches_each_range_with_its_prize_tables(self):
        d1 = self.latest + datetime.timedelta(days=3)
        d2 = self.latest + datetime.timedelta(days=5)
        d3 = self.today - datetime.timedelta(days=1)
        self.server.answers[f"{self.starts[0]:%Y%m%d}"] = (
            "json", [draw(d2, "03 - 04 - 05 - 06 - 07 - 08 C(09) R(1)"),
                     draw(d1, "10 - 11 - 12 - 13 - 14 - 15 C(16) R(2)", table=None)])
        self.server.answers[f"{self.starts[1]:%Y%m%d}"] = ("json", [draw(d3, "21 - 22 - 23 - 24 - 25 - 26 C(27) R()", table=None)])

        out = self.cli("update").splitlines()
        ends = [self.starts[0] + datetime.timedelta(days=89), self.today]
        self.assertEqual(out, [f"{self.starts[0]:%Y-%m-%d}..{ends[0]:%Y-%m-%d} 2",
                               f"{self.starts[1]:%Y-%m-%d}..{ends[1]:%Y-%m-%d} 1"])
        self.assertEqual(self.cli("draws").splitlines()[1:], [
            f"{d1:%Y-%m-%d} 10 11 12 13 14 15 16 2",
            f"{d2:%Y-%m-%d} 3 4 5 6 7 8 9 1",
            f"{d3:%Y-%m-%d} 21 22 23 24 25 26 27 0",
        ])
        # Every request names the program and its version.
        self.assertTrue(all(agent.startswith("Primitiva/") for _, agent in self.server.requests))
        self.assertIn(f"fechaInicioInclusiva={self.starts[0]:%Y%m%d}&fechaFinInclusiva={ends[0]:%Y%m%d}",
                      self.server.requests[0][0])

        self.assertEqual(self.cli("prizes", f"{d2:%Y-%m-%d}").splitlines(), [
            "E 0 0.00", "1 0 0.00", "2 2 75263.46", "3 141 1957.21", "4 7602 52.80", "5 148435 8.00",
            "R 807223 1.00"])
        self.assertEqual(json.loads(self.cli("--json", "prizes", f"{d2:%Y-%m-%d}"))[2],
                         {"category": "2", "winners": 2, "amount": "75263.46"})
        missing = self.run_cli("prizes")  # the latest draw has no table
        self.assertEqual(missing.returncode, 1)
        self.assertIn("Keine Gewinnquoten gespeichert", missing.stderr)

        # Up to date now: the next update asks only for the days after the latest draw.
        self.server.requests.clear()
        self.cli("update")
        self.assertEqual(len(self.server.requests), 1)

    def test_bad_answers_store_nothing_of_themselves(self):
        good = ("json", [draw(self.latest + datetime.timedelta(days=3), "10 - 11 - 12 - 13 - 14 - 15 C(16) R(2)")])
        d = self.today - datetime.timedelta(days=2)
        refused = "Der Ergebnisdienst hat die Anfrage abgelehnt"
        cases = [
            ("403 with a web page", ("reply", 403, "text/html", b"<html><body>Forbidden</body></html>"), refused),
            ("a web page with 200", ("reply", 200, "text/html; charset=utf-8", b"<!DOCTYPE html><html></html>"),
             refused),
            ("an object, not a list", ("reply", 200, "application/json", b'{"error": "none"}'), "Liste von Ziehungen"),
            ("no JSON", ("reply", 200, "application/json", b"[{"), "nicht mit JSON geantwortet"),
            ("malformed combination", ("json", [draw(d, "1 - 2 - 3 - 4 - 5 C(6) R(1)")]), "sechs Zahlen"),
            ("number out of range", ("json", [draw(d, "1 - 2 - 3 - 4 - 5 - 50 C(6) R(1)")]), "Zahl 50"),
            ("date in the future", ("json", [draw(self.today + datetime.timedelta(days=1),
                                                  "1 - 2 - 3 - 4 - 5 - 6 C(7) R(1)")]), "außerhalb der angefragten Tage"),
            ("two draws on one date", ("json", [draw(d, "1 - 2 - 3 - 4 - 5 - 6 C(7) R(1)"),
                                                draw(d, "1 - 2 - 3 - 4 - 5 - 8 C(7) R(1)")]), "kommt zweimal vor"),
            ("a prize that is no number", ("json", [draw(d, "1 - 2 - 3 - 4 - 5 - 6 C(7) R(1)",
                                                         [{"tipo": "Reintegro", "premio": "uno", "ganadores": "1"}])]),
             "ist keine Zahl"),
            ("an answer over 4 MiB", ("reply", 200, "application/json", b"[" + b" " * (4 * 1024 * 1024) + b"]"),
             "größer als"),
        ]
        initial = self.files()
        for name, answer, says in cases:
            with self.subTest(name):
                for file_name, content in zip(("primitiva.dat", "primitiva-prizes.csv"), initial):
                    path = os.path.join(self.home, file_name)
                    if content is None:
                        if os.path.exists(path):
                            os.remove(path)
                    else:
                        with open(path, "wb") as f:
                            f.write(content)
                self.server.answers = {f"{self.starts[0]:%Y%m%d}": good, f"{self.starts[1]:%Y%m%d}": answer}
                # The first range is stored; the bad second one stores nothing of itself and fails.
                result = self.run_cli("update")
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(says, result.stderr)
                self.assertEqual(len(result.stdout.splitlines()), 1)
                stored = self.cli("draws").splitlines()
                self.assertEqual(len(stored), 2)
                self.assertNotIn(f"{d:%Y-%m-%d}", self.cli("draws"))
                prizes = self.files()[1] or b""
                self.assertNotIn(f"{d:%Y-%m-%d}".encode(), prizes)

    def test_a_silent_feed_ends_the_update(self):
        self.server.answers[f"{self.starts[0]:%Y%m%d}"] = ("silent",)
        before = self.files()
        result = self.run_cli("update")
        self.assertEqual(result.returncode, 1)
        self.assertIn("Keine Antwort von", result.stderr)
        self.assertEqual(self.files(), before)

    def test_rebuild_and_prize_tables_of_stored_draws(self):
        start = self.latest - datetime.timedelta(days=10)
        d0 = self.latest - datetime.timedelta(days=4)
        self.server.answers[f"{start + datetime.timedelta(days=1):%Y%m%d}"] = (
            "json", [draw(self.latest, "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)"),
                     draw(d0, "2 - 4 - 19 - 28 - 46 - 48 C(18) R(0)")])
        before = self.files()[0]
        result = self.run_cli("update", "--rebuild", f"{start:%Y-%m-%d}")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.cli("draws").splitlines(), [
            "1985-10-17 3 11 13 15 34 35 27 0", f"{d0:%Y-%m-%d} 2 4 19 28 46 48 18 0",
            f"{self.latest:%Y-%m-%d} 1 9 20 22 37 45 2 9"])
        backups = [f for f in os.listdir(self.home) if f.endswith(".dat.bak")]
        self.assertEqual(len(backups), 1)
        self.assertIn(backups[0], result.stderr)
        self.assertEqual(open(os.path.join(self.home, backups[0]), "rb").read(), before)

        # update --prizes: tables for stored draws only; a differing draw is reported.
        os.remove(os.path.join(self.home, "primitiva-prizes.csv"))
        self.server.answers = {f"{d0:%Y%m%d}": ("json", [
            draw(self.latest, "45 - 37 - 22 - 20 - 09 - 01 C(02) R(9)"),
            draw(d0, "2 - 4 - 19 - 28 - 46 - 49 C(18) R(0)"),
            draw(d0 + datetime.timedelta(days=1), "3 - 4 - 5 - 6 - 7 - 8 C(9) R(1)")])}
        draws_before = self.files()[0]
        result = self.run_cli("update", "--prizes", f"{d0:%Y-%m-%d}")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines(), [f"{d0:%Y-%m-%d}..{self.latest:%Y-%m-%d} 3"])
        self.assertIn(f"weicht von der gespeicherten ab; ihre Gewinnquoten wurden nicht gespeichert: {d0:%Y-%m-%d}",
                      result.stderr)
        self.assertEqual(self.files()[0], draws_before)
        self.assertEqual(len(self.cli("prizes").splitlines()), 7)
        self.assertEqual(self.run_cli("prizes", f"{d0:%Y-%m-%d}").returncode, 1)

    def test_balance_of_a_sheet(self):
        d = self.latest + datetime.timedelta(days=3)
        # The latest draw without its table: the update asks from its day.
        self.write_prizes()
        self.server.answers[f"{self.latest:%Y%m%d}"] = ("json", [draw(d, "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)")])
        self.cli("update")
        sheet = os.path.join(self.home, "mine.kzt")
        with open(sheet, "w") as f:
            f.write("1,9,20,22,37,2\n1,9,20,22,3,4\n1,1,2,3,4,5\n" + ",,,,,\n" * 9)
        args = ["--set", "Losnummer=1234569", "balance", "--sheet", sheet, "--from", f"{self.latest:%Y-%m-%d}"]
        out = self.cli(*args, "--price", "1,50").splitlines()
        self.assertEqual(out, [
            f"{self.latest:%Y-%m-%d} row 1 2 -", f"{self.latest:%Y-%m-%d} row 1 R -",
            f"{self.latest:%Y-%m-%d} row 2 4 -", f"{self.latest:%Y-%m-%d} row 2 R -",
            f"{d:%Y-%m-%d} row 1 2 75263.46", f"{d:%Y-%m-%d} row 1 R 1.00",
            f"{d:%Y-%m-%d} row 2 4 52.80", f"{d:%Y-%m-%d} row 2 R 1.00",
            "draws 2", "stake 6.00", "won 75318.26", "net 75312.26", "unknown 4"])
        doc = json.loads(self.cli("--json", *args, "--price", "1.50"))
        self.assertEqual((doc["stake"], doc["won"], doc["net"], doc["unknown"], doc["draws"]),
                         ("6.00", "75318.26", "75312.26", 4, 2))
        self.assertEqual(doc["wins"][0], {"date": f"{self.latest:%Y-%m-%d}", "row": 1, "category": "2", "amount": None})
        # Nothing played before the history: a loss of nothing, and a negative net otherwise.
        self.assertIn("net -3.00", self.cli("--set", "Losnummer=", "balance", "--sheet", sheet, "--from",
                                            f"{self.latest:%Y-%m-%d}", "--to", f"{self.latest:%Y-%m-%d}",
                                            "--price", "1.50").splitlines())
        self.assertEqual(self.run_cli("balance", "--price", "abc").returncode, 2)
        # Prices above 1,000.00 are refused, so that no sum can overflow into a negative stake.
        self.assertEqual(self.run_cli("balance", "--price", "999999999999999,99").returncode, 2)
        self.assertIn("stake 4000.00", self.cli(*args, "--price", "1000,00").splitlines())
        high = self.run_cli("--set", "Einsatz=1000,01", "balance", "--sheet", sheet)
        self.assertEqual(high.returncode, 1)
        self.assertIn('höher als 1.000,00: "1000,01"', high.stderr)

    def test_update_through_a_proxy(self):
        proxy_port, log = start_tinyproxy(self)
        d = self.latest + datetime.timedelta(days=3)
        self.server.answers[f"{self.starts[0]:%Y%m%d}"] = ("json", [draw(d, "1 - 2 - 3 - 4 - 5 - 6 C(7) R(8)")])
        self.cli("--set", "ProxyHostEdit=127.0.0.1", "--set", f"ProxyPortEdit={proxy_port}", "update")
        self.assertEqual(len(self.cli("draws").splitlines()), 2)
        with open(log, encoding="utf-8", errors="replace") as f:
            self.assertIn(f"GET http://127.0.0.1:{self.server.port}{FEED_PATH}?game_id=LAPR", f.read())

    def test_without_any_address(self):
        result = self.run_cli("update", feed="")
        self.assertEqual(result.returncode, 1)
        self.assertIn("Weder ein Ziehungsdaten-Server noch ein Ergebnisdienst", result.stderr)
        for feed, says in (("http://127.0.0.1:1/x?y=1", "keine Abfrage"),
                           ("file:///etc/passwd", "keine http://- oder https://-Adresse")):
            with self.subTest(feed):
                result = self.run_cli("update", feed=feed)
                self.assertEqual(result.returncode, 1)
                self.assertIn(says, result.stderr)

    # --- how the service really answers ---------------------------------------------------

    def test_days_that_cannot_hold_a_draw_are_not_asked(self):
        # The latest draw on the most recent Monday, Thursday or Saturday, with its table: no
        # day up to today can hold another draw.
        latest = self.today
        while latest.weekday() not in (0, 3, 5):
            latest -= datetime.timedelta(days=1)
        os.remove(os.path.join(self.home, "primitiva.dat"))
        self.import_lines([f"{latest:%Y-%m-%d},1,9,20,22,37,45,2,9"])
        self.write_prizes(latest)
        before = self.files()
        result = self.run_cli("update")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        self.assertEqual(self.server.requests, [])
        self.assertEqual(self.files(), before)

    def test_a_range_without_draws_is_answered_with_a_string(self):
        string_answer = ("reply", 200, "application/json;charset=UTF-8", json.dumps(NO_DRAW).encode())
        self.server.answers = {f"{start:%Y%m%d}": string_answer for start in self.starts}
        before = self.files()
        result = self.run_cli("update")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([line.split()[1] for line in result.stdout.splitlines()], ["0", "0"])
        self.assertEqual(result.stderr, "")
        self.assertEqual(self.files(), before)
        self.assertTrue(all(accept.startswith("application/json") for accept in self.server.accepts))
        # Any other text is refused, quoted.
        self.server.answers[f"{self.starts[0]:%Y%m%d}"] = ("reply", 200, "application/json", b'"Servicio no disponible"')
        result = self.run_cli("update")
        self.assertEqual(result.returncode, 1)
        self.assertIn('"Servicio no disponible"', result.stderr)
        self.assertEqual(self.files(), before)

    def test_the_operators_answer_and_grouped_amounts(self):
        def history_before_the_answers():
            for name in ("primitiva.dat", "primitiva-prizes.csv"):
                os.remove(os.path.join(self.home, name))
            self.import_lines(["2022-08-25,2,4,19,28,46,48,18,0"])
            self.write_prizes(datetime.date(2022, 8, 25))

        # A copy of a draw with grouped amounts and counts, and numbers as JSON numbers.
        grouped = {
            "fecha_sorteo": "2022-08-27 00:00:00", "combinacion": "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)",
            "escrutinio": [{"tipo": "3\u00aa (5 Aciertos) ", "ganadores": "1.234", "premio": "1.957,21"},
                           {"tipo": "4\u00aa (4 Aciertos) ", "ganadores": 7602, "premio": 52.8},
                           {"tipo": "5\u00aa (3 Aciertos) ", "ganadores": "100.529", "premio": "1,957.21"},
                           {"tipo": "Reintegro", "ganadores": "807,223", "premio": "1"}]}
        history_before_the_answers()
        self.server.answers["20220826"] = ("json", [grouped])
        self.cli("update")
        self.assertEqual(self.cli("prizes", "2022-08-27").splitlines(), [
            "3 1234 1957.21", "4 7602 52.80", "5 100529 1957.21", "R 807223 1.00"])

        # The operator's answer as published; a historic draw without complementario is passed
        # over and named, and the rest of the answer stored.
        history_before_the_answers()
        historic = {"fecha_sorteo": "2022-08-27 00:00:00", "combinacion": "01 - 09 - 20 - 22 - 37 - 45 C() R()"}
        self.server.answers["20220826"] = ("json", [OPERATOR_DRAW, historic])
        result = self.run_cli("update")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("2022-08-27", result.stderr)
        self.assertIn("keinen Complementario", result.stderr)
        self.assertEqual(self.cli("prizes", "2022-08-29").splitlines(), [
            "E 0 0.00", "1 0 0.00", "2 2 51453.14", "3 93 2028.62", "4 5159 53.19", "5 100529 8.00",
            "R 575452 1.00"])
        self.assertEqual(self.cli("draws").splitlines(), [
            "2022-08-25 2 4 19 28 46 48 18 0", "2022-08-29 7 8 16 19 20 41 46 3"])

    def test_an_empty_draw_file_is_not_current(self):
        open(os.path.join(self.home, "primitiva.dat"), "wb").close()
        result = self.run_cli("update")
        self.assertEqual(result.returncode, 1)
        self.assertIn("enthält keine Ziehung", result.stderr)
        self.assertIn('"Importieren"', result.stderr)
        self.assertIn('"Datenbank neu anlegen"', result.stderr)
        self.assertEqual(self.server.requests, [])

    def test_a_throttled_feed_says_so(self):
        self.server.answers[f"{self.starts[0]:%Y%m%d}"] = ("reply", 406, "text/html", b"<html>Not Acceptable</html>")
        before = self.files()
        result = self.run_cli("update")
        self.assertEqual(result.returncode, 1)
        self.assertIn("begrenzt die Zahl der Anfragen (HTTP 406)", result.stderr)
        self.assertEqual(self.files(), before)

    def test_the_results_file_after_a_refusal(self):
        d1 = self.latest + datetime.timedelta(days=2)
        d2 = self.latest + datetime.timedelta(days=4)
        refused = ("reply", 403, "text/html", b"<html><body>Forbidden</body></html>")
        self.server.answers[f"{self.starts[0]:%Y%m%d}"] = refused
        with_file = ["--set", f"ResultsFile={self.server.results_address}"]

        # A broken file stores nothing; both failures are named.
        self.server.results_file = (200, f"{d1:%Y-%m-%d},1,2,3,4,5,5,7,1\n".encode())
        before = self.files()
        result = self.run_cli(*with_file, "update")
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("HTTP 403", result.stderr)
        self.assertIn("Zeile 1", result.stderr)
        self.assertEqual(self.files(), before)
        self.server.results_file = (404, b"not here")
        result = self.run_cli(*with_file, "update")
        self.assertEqual(result.returncode, 1)
        self.assertIn("HTTP 404", result.stderr)
        self.assertEqual(self.files(), before)

        # A good one is merged as the import merges: stored draws stay as they are.
        self.server.results_file = (200, (f"{self.latest:%Y-%m-%d},11,12,13,14,15,16,17,1\n"
                                          f"{d2:%Y-%m-%d},1,2,3,4,5,6,7,\n{d1:%Y-%m-%d},8,9,10,11,12,13,14,5\n").encode())
        result = self.run_cli(*with_file, "update")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "file 2\n")
        self.assertEqual(self.cli("draws").splitlines(), [
            f"{self.latest:%Y-%m-%d} 1 9 20 22 37 45 2 9", f"{d1:%Y-%m-%d} 8 9 10 11 12 13 14 5",
            f"{d2:%Y-%m-%d} 1 2 3 4 5 6 7 0"])
        # The merged draws have no tables yet: the next update asks from the first of them.
        self.server.answers = {f"{d1:%Y%m%d}": refused}
        self.assertEqual(json.loads(self.cli("--json", *with_file, "update")), ["file 0"])
        # Without a feed the file alone.
        self.assertEqual(self.cli(*with_file, "update", feed=""), "file 0\n")
        # An answer that arrives and fails the checks is the feed's error: no file.
        self.server.answers = {f"{d1:%Y%m%d}": ("json", [draw(d2, "1 - 2 - 3 - 4 - 5 - 66 C(7) R(1)")])}
        requests = len(self.server.requests)
        result = self.run_cli(*with_file, "update")
        self.assertEqual(result.returncode, 1)
        self.assertNotIn(RESULTS_PATH, "".join(path for path, _ in self.server.requests[requests:]))


if __name__ == "__main__":
    unittest.main()
