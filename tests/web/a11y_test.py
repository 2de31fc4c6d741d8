#!/usr/bin/python3
"""What assistive technology gets from the page: Chromium's accessibility tree, read through
DevTools (Accessibility.getFullAXTree), for a question, its answer as it stands, a radio group
and a verdict with its article.

    a11y_test.py PAGE_DIR [TEST_NAME]
"""
import pathlib
import sys
import time
import unittest

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from webpage import Page, PageCase, served  # noqa: E402

def nodes(page):
    """The tree's nodes that are not ignored: role, name, description, properties, value."""
    out = []
    tree = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})
    for n in tree["nodes"]:
        if n.get("ignored"):
            continue
        out.append({
            "id": n["nodeId"],
            "parent": n.get("parentId"),
            "role": n.get("role", {}).get("value"),
            "name": n.get("name", {}).get("value"),
            "description": (n.get("description") or {}).get("value"),
            "value": (n.get("value") or {}).get("value"),
            **{p["name"]: p["value"].get("value") for p in n.get("properties", [])},
        })
    return out


def reading(page):
    """The names of the tree's texts and controls, in the order a screen reader walks the tree:
    each node before its children, the children in order; the hidden windows left out."""
    tree = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    by_id = {n["nodeId"]: n for n in tree}
    roles = {"StaticText", "button", "checkbox", "radio", "group", "radiogroup", "textbox"}
    out = []

    def walk(n, named):
        role = n.get("role", {}).get("value")
        name = " ".join(str(n.get("name", {}).get("value", "")).split())
        # A control's own text is its name, said once.
        if not n.get("ignored") and role in roles and name and name != named:
            out.append(name)
            named = name
        for c in n.get("childIds", []):
            if c in by_id:
                walk(by_id[c], named)

    walk(tree[0], None)
    return out


def only(found, **match):
    hits = [n for n in found if all(n.get(k) == v for k, v in match.items())]
    assert len(hits) == 1, (match, hits)
    return hits[0]


# From the category question to frmPub and to the verdict on a trade designation, by the
# buttons and options clicked.
TO_PUB = ["cmdNext", "cmdNext", "cmdNext", "cmdNo", "cmdNext", "cmdNo", "cmdNext", "cmdNext"]
TO_STYLE = TO_PUB[:6]


class Heard(PageCase):
    def setUp(self):
        super().setUp()
        self.page.control("cmdNext").click()
        self.page.idle()
        self.assertEqual(self.page.active(), "frmCategory")

    def test_the_window_is_a_modal_dialog_named_by_its_question(self):
        found = nodes(self.page)
        dialogs = [n for n in found if n["role"] == "dialog"]
        self.assertEqual(len(dialogs), 1, "the hidden windows are out of the tree")
        self.assertEqual(dialogs[0]["name"], "What category is the name?")
        self.assertTrue(dialogs[0]["modal"])
        only(found, role="button", name="Next", keyshortcuts="Alt+N")
        only(found, role="button", name="Definitions", keyshortcuts="Alt+D")

    def test_the_dialog_is_described_by_its_answer_as_it_stands(self):
        # The option with the focus is heard as the focus, not again in the description.
        self.assertEqual(self.page.focused(), "optCat1")
        self.assertIsNone(only(nodes(self.page), role="dialog")["description"])
        self.page.keys(Keys.ARROW_DOWN, Keys.TAB)
        self.assertEqual(self.page.focused(), "cmdNext")
        self.assertEqual(only(nodes(self.page), role="dialog")["description"], "Group selected")

    def test_the_options_are_a_radio_group_under_their_caption(self):
        found = nodes(self.page)
        group = only(found, role="radiogroup")
        self.assertEqual(group["name"], "What category is the name?")
        radios = [n for n in found if n["role"] == "radio"]
        self.assertEqual([r["name"] for r in radios],
                         ["Cultivar", "Group", "Grex", "Trade designation", "Trademark",
                          "Graft chimaera"])
        self.assertTrue(all(r["parent"] == group["id"] for r in radios))
        self.assertEqual([r["checked"] for r in radios], ["true"] + ["false"] * 5)

    def test_a_reference_window_over_its_question_leaves_only_itself_to_hear(self):
        self.page.control("cmdHelp").click()
        self.page.idle()
        found = nodes(self.page)
        self.assertEqual([n["name"] for n in found if n["role"] == "radio"], [])
        # A reference window without a heading is named by the button that opened it.
        self.assertEqual(only(found, role="dialog")["name"], "Definitions")

    def test_a_question_in_two_labels_names_the_window_whole(self):
        self.page.control("cmdNext").click()
        self.page.idle()
        self.page.control("cmdNext").click()
        self.page.idle()
        self.page.control("optNone").click()
        self.page.idle()
        self.page.control("cmdNext").click()
        self.page.idle()
        self.assertEqual(self.page.active(), "frmStartDate")
        self.assertEqual(only(nodes(self.page), role="dialog")["name"],
                         "Does its publication precede the starting date of 1753 OR a later date"
                         " set by an International Cultivar Registratio Authority for its class?")

    def walk(self, names):
        for name in names:
            self.page.control(name).click()
            self.page.idle()

    def test_the_tree_reads_top_to_bottom_and_left_to_right(self):
        cases = [
            # The note to the right of Back comes after it, the frame's caption (and the frame
            # that it names) before the boxes that lie over the frame, the notes below them
            # after them, Next last.
            (TO_PUB, "frmPub",
             ["Back", "Tick box if true", "Has the name been:", "Has the name been:",
              "(But see notes)",
              "Published in printed or similarly duplicated matter?", "Dated at least to year?",
              "Distributed to the public (by sale, exchange or gift); or at least to accessible"
              " technical libraries?",
              "Public meetiings, garden labels, microfilm, and confidential trade lists are not"
              " acceptable.",
              "Nor are electronic media, but publication can be formally effected by printing and"
              " depositing two copies in a designated library (listed in App. IV of the Code),"
              " the date being that of receiipt by the library.",
              "Indelible autograph (reproduced handwriting) is acceptable.",
              "Hand copied books in Chinese, Japanese or Korean are acceptable before 1900.",
              "Next"]),
            # The headline, the text under it, the label of the article and the box that it names,
            # the buttons.
            (["optCat4", "cmdNext"], "frmUnestablished",
             ["Back", "THE NAME IS UNESTABLISHED", "It has no status under the code",
              "See Article", "See Article", "13.1", "New name", "Exit"]),
        ]
        for road, window, expected in cases:
            with self.subTest(window=window):
                self.page.open()
                self.page.control("cmdNext").click()
                self.page.idle()
                self.walk(road)
                self.assertEqual(self.page.active(), window)
                got = [n for n in reading(self.page) if n in expected]
                self.assertEqual(got, expected)

    def test_an_option_is_placed_in_its_group_by_the_arrows_not_by_the_page(self):
        # Read top to bottom, the options of frmStyle are arrowed to from the last one up.
        self.walk(TO_STYLE)
        self.assertEqual(self.page.active(), "frmStyle")
        # The tree holds no place in a group; the page's attributes give it, to the tree's radios.
        radios = [n for n in nodes(self.page) if n["role"] == "radio"]
        places = self.page.js(
            "return [...document.querySelectorAll('#nw-frmStyle [role=radio]')].map(e =>"
            " [e.textContent, +e.getAttribute('aria-posinset'), +e.getAttribute('aria-setsize')])")
        self.assertEqual([p[0] for p in places], [r["name"] for r in radios])
        self.assertEqual([(p[0].split(",")[0], p[1], p[2]) for p in places],
                         [("A single letter", 2, 4), ("Solely a Roman or Arabic number", 3, 4),
                          ("A code of mixed letters and numbers?", 4, 4),
                          ("Composed of words", 1, 4)])

    def test_a_focus_moved_from_outside_is_the_programs_focus(self):
        # As a screen reader moves it: the browser's focus on Trade designation, then Space
        # selects it and Return on Next takes its road.
        self.page.js("document.querySelector(\"#nw-frmCategory [data-name='optCat4']\").focus()")
        self.page.idle()
        self.page.keys(Keys.SPACE)
        self.assertEqual(self.page.focused(), "optCat4")
        self.page.js("document.querySelector(\"#nw-frmCategory [data-name='cmdNext']\").focus()")
        self.page.idle()
        self.page.keys(Keys.ENTER)
        self.assertEqual(self.page.active(), "frmUnestablished")

    def test_a_greyed_control_focused_from_outside_leaves_the_focus_where_it_was(self):
        # Dated at least to year? is greyed for a name published before 1959.
        self.walk(TO_PUB)
        before = self.page.focused()
        self.page.js("document.querySelector(\"#nw-frmPub [data-name='chkPub2']\").focus()")
        self.page.idle()
        self.assertEqual(self.page.focused(), before)
        self.page.keys(Keys.SPACE)
        self.assertEqual(self.page.control("chkPub2").get_attribute("aria-checked"), "true")

    def test_a_window_takes_the_focus_before_its_control_on_every_arrival(self):
        # A screen reader tells a window that takes the focus; its control has it a frame later.
        seen = self.page.js("""
            const seen = window.nwSeen = [];
            document.addEventListener("focusin", (e) =>
              seen.push(e.target.dataset.name || e.target.id));
            return seen;""")
        self.page.keys((Keys.ALT, "b"))
        self.page.keys((Keys.ALT, "n"))
        seen = self.page.js("return window.nwSeen")
        # Back has the focus as its access key clicks it.
        self.assertEqual(seen, ["cmdBack", "frmCultSplash", "cmdNext", "frmCategory",
                                self.page.focused()])

    def test_the_verdict_shows_its_article_under_its_label(self):
        self.page.control("optCat4").click()
        self.page.idle()
        self.page.control("cmdNext").click()
        self.page.idle()
        self.assertEqual(self.page.active(), "frmUnestablished")
        found = nodes(self.page)
        dialog = only(found, role="dialog")
        self.assertEqual(dialog["name"], "THE NAME IS UNESTABLISHED")
        self.assertEqual(dialog["description"], "See Article 13.1")
        article = only(found, role="textbox")
        self.assertEqual((article["name"], article["value"]), ("See Article", "13.1"))


def body_role(page):
    """The role and name that the accessibility tree gives the page's body, read through DevTools
    alone, so that it reads a page whose own script is held back as well."""
    body = page.driver.execute_cdp_cmd("Runtime.evaluate", {"expression": "document.body"})
    node = page.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
        "objectId": body["result"]["objectId"], "fetchRelatives": False})["nodes"][0]
    return node["role"]["value"], node.get("name", {}).get("value")


class Role(unittest.TestCase):
    def test_the_body_is_an_application_from_the_html_before_any_script(self):
        # A screen reader may keep the role it first saw an element take: Orca, having seen the
        # body as a plain section, reads the page in browse mode, where the arrows are its own
        # and move the browser's focus without choosing an option.
        with served(PageCase.folder) as address, Page(address, load_strategy="none") as page:
            page.driver.execute_cdp_cmd("Fetch.enable",
                                        {"patterns": [{"urlPattern": "*namewise.js"}]})
            page.driver.get(address)
            deadline = time.monotonic() + 20
            while not page.driver.execute_cdp_cmd("Runtime.evaluate", {
                    "returnByValue": True,
                    "expression": "!!document.getElementById('licences')"})["result"].get("value"):
                self.assertLess(time.monotonic(), deadline, "the page's HTML never came")
                time.sleep(0.05)
            self.assertEqual(body_role(page), ("application", "Namewise"))
        # And it stays so once the program runs, its windows and their titles come and go.
        with served(PageCase.folder) as address, Page(address) as page:
            page.open()
            page.control("cmdNext").click()
            page.idle()
            self.assertEqual(page.active(), "frmCategory")
            self.assertEqual(body_role(page), ("application", "Namewise"))


if __name__ == "__main__":
    PageCase.folder = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
