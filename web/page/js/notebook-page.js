// The notebook window of the page (ノート画面): the engine's NotebookWindow painted on a
// canvas, its menus, its control box, its keys, taps, wheel and dropped files. Every command
// goes to the engine in question rounds; afterwards the page is painted again, what a save
// wrote is handed to the browser and the notebook is kept for the next visit.
import { runAsking } from './asking.js';
import { DrawOpPainter } from './painter.js';
import { NotebookFiles } from './notebook-files.js';
import {
  GenerateDialog, NoteEditorDialog, NoteFontDialog, PrintDialog, TitleDialog,
} from './notebook-dialogs.js';
import { fillPrintArea, SHEET_HEIGHT, SHEET_WIDTH } from './print-sheets.js';

const FROM_MAIN = 3;

export class NotebookPage {
  #engine;
  #calc;
  #note;
  #router;
  #questions;
  #parts;
  #files;
  #kept;
  #section;
  #canvas;
  #ctx;
  #painter;
  #box;
  #menus;
  #editor;
  #title;
  #print;
  #font;
  #generate;
  #busy = false;
  #frame = 0;
  #boxFields = {};
  #menuChecks = [];

  // parts: { section, canvas, caption, menus, box, printArea } elements; services:
  // { router, questions, kept, settings (the CalcSession), refreshCalc(), windows(name) for
  // windows not the notebook's, blocked() while another dialog of the page has the keys }.
  constructor(engine, calc, parts, services) {
    this.#engine = engine;
    this.#calc = calc;
    this.#note = new engine.NotebookWindow(calc);
    this.#parts = { ...parts, ...services };
    this.#router = services.router;
    this.#questions = services.questions;
    this.#kept = services.kept;
    this.#section = parts.section;
    this.#canvas = parts.canvas;
    this.#ctx = this.#canvas.getContext('2d', { alpha: false });
    this.#painter = new DrawOpPainter(this.#ctx);
    this.#files = new NotebookFiles(this.#note, this.#questions);
    const doc = this.#section.ownerDocument;
    const after = () => this.#after();
    const rounds = (call) => this.#rounds(call);
    this.#editor = new NoteEditorDialog(doc, this.#note, { rounds, after });
    this.#title = new TitleDialog(doc, this.#note, { after });
    this.#print = new PrintDialog(doc);
    this.#font = new NoteFontDialog(doc, services.settings, { after });
    this.#generate = new GenerateDialog(doc, this.#note, engine.generateForm(), { rounds, after });
    this.#buildMenus(parts.menus, engine.noteMenus());
    this.#buildBox(parts.box, engine.noteBox());
    this.#listen();
    new ResizeObserver(() => this.#paintSoon()).observe(this.#canvas);
  }

  get open() { return this.#note.isOpen(); }
  get dialogOpen() {
    return this.#editor.open || this.#title.open || this.#print.open || this.#font.open ||
      this.#generate.open;
  }
  get window() { return this.#note; }
  state() { return this.#note.state(); }

  // The calculation screen's notebook command, or the editor's ﾉｰﾄ button (mode 0).
  show(mode = FROM_MAIN) {
    this.#note.open(mode);
    this.#drain();
    this.#after();
    this.#canvas.focus();
  }

  // Another window of the page changed the notebook (the expression editor on a problem,
  // its ﾉｰﾄ button): show, keep and paint it.
  refresh() {
    this.#after();
  }

  // The notebook kept from the last visit, offered once at start.
  async offerKept() {
    const bytes = await this.#kept.load();
    if (!bytes) return false;
    const offer = this.#engine.noteBox().keptOffer;
    const answer = await this.#questions.ask({ kind: 'question', buttons: 'yesNo', ...offer });
    if (answer !== 'yes' || !this.#note.restoreKept(bytes)) {
      await this.#kept.clear();
      return false;
    }
    this.#after();
    return true;
  }

  // A command by its name (the menus', the control box's, a key's).
  async run(name) {
    if (this.#busy) return;
    this.#busy = true;
    try {
      await this.#rounds((answers) => this.#note.command(name, answers));
    } finally {
      this.#busy = false;
    }
    this.#after();
  }

  async #rounds(call) {
    await runAsking((answers) => {
      call(answers);
      return this.#calc.messages();
    }, {
      show: (m) => this.#show(m),
      ask: (m) => this.#ask(m),
    });
  }

  #drain() {
    for (const m of this.#calc.messages()) this.#show(m);
  }

  #show(m) {
    if (m.kind === 'window') this.#windowMessage(m.text);
    else this.#router.route(m);
  }

  #ask(m) {
    if (m.kind !== 'file') return this.#questions.ask(m);
    return m.mode === 'open' ? this.#files.chooseOpen() : this.#files.chooseSave(m.text);
  }

  #windowMessage(name) {
    switch (name) {
      case 'NoteEditor': this.#editor.show(); break;
      case 'NoteTitleInput': this.#title.show(); break;
      case 'NoteFontDialog': this.#font.show(); break;
      case 'NoteGenerate': this.#generate.show(); break;
      case 'NotePrint': this.printNotebook(); break;
      case 'NoteControlBox': this.#box.hidden = !this.#box.hidden; break;
      default: this.#parts.windows(name);
    }
  }

  // The print choice, the sheets from the engine, the browser's print.
  async printNotebook() {
    const choice = await this.#print.choose();
    if (!choice) return;
    const sheets = this.#note.printSheets(choice.kind, choice.columns, choice.solutions, SHEET_WIDTH, SHEET_HEIGHT);
    this.#drain();
    if (fillPrintArea(this.#parts.printArea, sheets) > 0) window.print();
  }

  async #after() {
    const written = this.#note.writtenFiles();
    const state = this.#note.state();
    this.#section.hidden = !state.open;
    this.#parts.caption.textContent = state.caption;
    this.#canvas.setAttribute('aria-description', state.problems[state.selected - 1] ?? '');
    this.#showBox(state);
    this.#paintSoon();
    if (!state.open) this.#parts.refreshCalc();
    if (state.open) await this.#kept.save(this.#note.keptBytes());
    else await this.#kept.clear();
    if (written.length) await this.#files.deliver(written);
  }

  #paintSoon() {
    if (this.#frame || this.#section.hidden) return;
    this.#frame = requestAnimationFrame(() => {
      this.#frame = 0;
      this.paintNow();
    });
  }

  paintNow() {
    const c = this.#canvas;
    const width = c.clientWidth;
    const height = c.clientHeight;
    if (!width || !height) return;
    const ratio = window.devicePixelRatio || 1;
    if (c.width !== Math.round(width * ratio) || c.height !== Math.round(height * ratio)) {
      c.width = Math.round(width * ratio);
      c.height = Math.round(height * ratio);
    }
    this.#ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.#painter.paint(this.#note.paint(width, height));
  }

  #listen() {
    const doc = this.#section.ownerDocument;
    doc.addEventListener('keydown', (e) => this.#key(e));
    this.#canvas.addEventListener('pointerdown', (e) => {
      this.#stopReading();
      const r = this.#canvas.getBoundingClientRect();
      this.#canvas.focus();
      if (this.#note.tap(Math.round(e.clientX - r.left), Math.round(e.clientY - r.top))) this.#after();
    });
    this.#canvas.addEventListener('wheel', (e) => {
      e.preventDefault();
      // With a mouse button held the wheel selects (left) or scrolls sideways (right).
      if (e.buttons & 3) {
        this.run(this.#engine.noteWheelCommand(e.deltaY > 0, (e.buttons & 1) !== 0, (e.buttons & 2) !== 0));
        return;
      }
      const step = (d) => Math.sign(d) * Math.max(20, Math.round(Math.abs(d)));
      this.#note.scrollBy(e.deltaX ? step(e.deltaX) : 0, e.deltaY ? step(e.deltaY) : 0);
      this.#paintSoon();
    }, { passive: false });
    let drag = null;
    this.#canvas.addEventListener('touchstart', (e) => { drag = e.touches[0]; }, { passive: true });
    this.#canvas.addEventListener('touchmove', (e) => {
      const t = e.touches[0];
      if (!drag) return;
      e.preventDefault();
      this.#note.scrollBy(Math.round(drag.clientX - t.clientX), Math.round(drag.clientY - t.clientY));
      drag = t;
      this.#paintSoon();
    }, { passive: false });
    for (const target of [doc.body]) {
      target.addEventListener('dragover', (e) => e.preventDefault());
      target.addEventListener('drop', (e) => this.#drop(e));
    }
  }

  async #drop(e) {
    const file = e.dataTransfer?.files?.[0];
    if (!file) return;
    e.preventDefault();
    await this.#files.drop(file);
    if (!this.open) this.show();
    await this.run('Open');
  }

  // Escape or a click stops reading the notebook aloud, as on the desktop.
  #stopReading() {
    const synth = globalThis.speechSynthesis;
    if (synth?.speaking) synth.cancel();
  }

  #key(e) {
    if (!this.open || this.#busy || this.dialogOpen || this.#parts.blocked?.()) return;
    if (e.key === 'Escape') this.#stopReading();
    if (e.isComposing || ['Shift', 'Control', 'Alt', 'Meta'].includes(e.key)) return;
    const name = this.#note.keyCommand(e.key, e.shiftKey, e.ctrlKey, e.altKey);
    if (!name) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    this.run(name);
  }

  #buildMenus(bar, menus) {
    const doc = bar.ownerDocument;
    for (const menu of menus) {
      const wrap = doc.createElement('div');
      wrap.className = 'note-menu';
      const head = doc.createElement('button');
      head.type = 'button';
      head.textContent = menu.caption.replace(/\(&(.)\)/, '($1)');
      head.setAttribute('aria-haspopup', 'menu');
      const list = doc.createElement('div');
      list.className = 'note-menu-items';
      list.setAttribute('role', 'menu');
      list.hidden = true;
      head.addEventListener('click', () => {
        const was = list.hidden;
        for (const l of bar.querySelectorAll('.note-menu-items')) l.hidden = true;
        list.hidden = !was;
      });
      for (const item of menu.items) {
        const b = doc.createElement('button');
        b.type = 'button';
        b.setAttribute('role', item.checkable ? 'menuitemcheckbox' : 'menuitem');
        b.dataset.command = item.command;
        b.innerHTML = '';
        b.append(item.caption.replace(/&(.)/, '$1'));
        if (item.shortcut) {
          const k = doc.createElement('kbd');
          k.textContent = item.shortcut;
          b.append(k);
        }
        b.addEventListener('click', () => {
          list.hidden = true;
          this.run(item.command);
        });
        if (item.checkable) this.#menuChecks.push(b);
        list.append(b);
      }
      wrap.append(head, list);
      bar.append(wrap);
    }
  }

  #buildBox(box, layout) {
    const doc = box.ownerDocument;
    this.#box = box;
    const head = doc.createElement('div');
    head.className = 'note-box-caption';
    head.textContent = layout.caption;
    box.append(head);
    const groups = new Map();
    for (const b of layout.buttons) {
      let group = groups.get(b.group);
      if (!group) {
        group = doc.createElement(b.group ? 'fieldset' : 'div');
        group.className = 'note-box-group';
        if (b.group) {
          const legend = doc.createElement('legend');
          legend.textContent = b.group;
          group.append(legend);
        }
        groups.set(b.group, group);
        box.append(group);
      }
      const button = doc.createElement('button');
      button.type = 'button';
      button.textContent = b.caption;
      button.dataset.command = b.command;
      button.dataset.name = b.name;
      const label = b.group ? `${b.group.replace(/[◆]/g, '')} ${b.caption}` : b.caption;
      button.setAttribute('aria-label', b.hint ? `${label}: ${b.hint}` : label);
      if (b.hint) button.title = b.hint;
      button.addEventListener('click', () => this.run(b.command));
      group.append(button);
    }
    const loose = groups.get('') ?? box;
    const check = (caption, set) => {
      const input = doc.createElement('input');
      input.type = 'checkbox';
      input.addEventListener('change', () => { set(input.checked); this.#after(); });
      const label = doc.createElement('label');
      label.append(input, caption);
      loose.append(label);
      return input;
    };
    this.#boxFields.eq = check(layout.eqKaigyo, (on) => this.#note.setEqKaigyo(on));
    this.#boxFields.digits = check(layout.digits, (on) => this.#note.setDigits(on));
    const stepper = (group, before, after, step, set) => {
      const set_ = doc.createElement('fieldset');
      set_.className = 'note-box-group note-stepper';
      const legend = doc.createElement('legend');
      legend.textContent = group;
      const value = doc.createElement('output');
      value.title = layout.fieldHint;
      const down = doc.createElement('button');
      down.type = 'button';
      down.textContent = '▼';
      down.setAttribute('aria-label', `${group} −${step}`);
      const up = doc.createElement('button');
      up.type = 'button';
      up.textContent = '▲';
      up.setAttribute('aria-label', `${group} +${step}`);
      const change = (d) => {
        set(Number(value.value) + d);
        this.#after();
      };
      down.addEventListener('click', () => change(-step));
      up.addEventListener('click', () => change(step));
      set_.append(legend, before, value, after, down, up);
      box.append(set_);
      return value;
    };
    this.#boxFields.kankaku = stepper(layout.kankakuGroup, '', '', 1, (v) => this.#note.setKankaku(v));
    this.#boxFields.page = stepper(layout.pageGroup, layout.pageBefore, layout.pageAfter, layout.pageStep,
      (v) => this.#note.setPageHeight(v));
  }

  #showBox(state) {
    this.#boxFields.eq.checked = state.eqKaigyo;
    this.#boxFields.digits.checked = state.digits;
    this.#boxFields.kankaku.value = state.kankaku;
    this.#boxFields.page.value = state.pageHeight;
    for (const b of this.#menuChecks) {
      const on = b.dataset.command === 'EqualKaigyo' ? state.eqMenuMark
        : b.dataset.command === 'AnswerColumn' ? state.answerColumn : !this.#box.hidden;
      b.setAttribute('aria-checked', String(on));
    }
  }
}
