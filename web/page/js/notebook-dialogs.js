// The notebook's own dialogs: the whole-notebook editor, the title input and the print
// choice. Each forwards its fields to the engine's NotebookWindow; rounds() runs a call that
// may ask (see asking.js) and after() repaints the notebook.
function el(doc, tag, props = {}, children = []) {
  const e = Object.assign(doc.createElement(tag), props);
  e.append(...children);
  return e;
}

function button(doc, caption, action, title = '') {
  const b = el(doc, 'button', { type: 'button', textContent: caption, title });
  b.addEventListener('click', action);
  return b;
}

function utf8Length(text) {
  return new TextEncoder().encode(text).length;
}

// 全行編集画面: one problem a line, in the encoded form.
export class NoteEditorDialog {
  #dialog;
  #text;
  #caption;
  #modified = false;
  #note;
  #rounds;
  #after;

  constructor(doc, note, { rounds, after }) {
    this.#note = note;
    this.#rounds = rounds;
    this.#after = after;
    this.#caption = el(doc, 'h2');
    this.#text = el(doc, 'textarea', { className: 'note-editor-text', spellcheck: false, wrap: 'off' });
    this.#text.setAttribute('aria-label', 'ノートの式');
    this.#text.addEventListener('input', () => { this.#modified = true; });
    const menu = el(doc, 'div', { className: 'buttons' }, [
      button(doc, '破棄終了(U)', () => this.#discard()),
      button(doc, '反映終了(R)', () => this.#take()),
      button(doc, '適切さチェック(C)', () => this.#check()),
      button(doc, '表示確認 (D)', () => this.#preview()),
      button(doc, 'Lookする(L)', () => this.#look()),
    ]);
    this.#dialog = el(doc, 'dialog', { className: 'note-editor' }, [this.#caption, this.#text, menu]);
    this.#dialog.setAttribute('aria-label', '全行編集画面');
    this.#dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      this.#discard();
    });
    doc.body.append(this.#dialog);
  }

  get open() { return this.#dialog.open; }

  show() {
    this.#caption.textContent = this.#note.editorCaption();
    this.#text.value = this.#note.editorText();
    this.#modified = false;
    this.#dialog.showModal();
    this.#text.focus();
  }

  get text() { return this.#text.value; }
  set text(value) {
    this.#text.value = value;
    this.#modified = true;
  }

  async #discard() {
    let may = false;
    await this.#rounds((answers) => { may = this.#note.editorMayClose(this.#modified, answers); });
    if (may) this.#close();
  }

  async #take() {
    let closes = false;
    await this.#rounds((answers) => { closes = this.#note.editorTake(this.#text.value, this.#modified, answers); });
    if (closes) this.#close();
  }

  async #check() {
    let fault;
    await this.#rounds(() => { fault = this.#note.editorCheck(this.#text.value); });
    if (fault.result < 0) this.#selectFault(fault);
  }

  async #preview() {
    let fault;
    await this.#rounds(() => { fault = this.#note.editorPreview(this.#text.value, this.#modified); });
    if (!fault.result && fault.line > 0) this.#selectFault(fault);
    this.#after();
  }

  async #look() {
    const caret = utf8Length(this.#text.value.slice(0, this.#text.selectionStart));
    await this.#rounds(() => this.#note.editorLook(this.#text.value, caret));
  }

  #selectFault({ line, column }) {
    const lines = this.#text.value.split('\n');
    let start = 0;
    for (let i = 0; i < line - 1 && i < lines.length; i++) start += lines[i].length + 1;
    const at = start + [...(lines[line - 1] ?? '')].slice(0, Math.max(column - 1, 0)).join('').length;
    this.#text.focus();
    this.#text.setSelectionRange(at, at + 1);
  }

  #close() {
    this.#dialog.close();
    this.#note.editorClosed();
    this.#after();
  }
}

// ◆ノートの表題を記入する
export class TitleDialog {
  #dialog;
  #field;
  #fileName;
  #original = '';
  #note;
  #after;

  constructor(doc, note, { after }) {
    this.#note = note;
    this.#after = after;
    this.#field = el(doc, 'input', { type: 'text', className: 'title-field' });
    this.#field.setAttribute('aria-label', '表題');
    this.#fileName = el(doc, 'input', { type: 'checkbox' });
    this.#dialog = el(doc, 'dialog', { className: 'title-dialog' }, [
      el(doc, 'h2', { textContent: '◆ノートの表題を記入する' }),
      this.#field,
      el(doc, 'label', {}, [this.#fileName, '表題にﾌｧｲﾙ名を追加']),
      el(doc, 'div', { className: 'buttons' }, [
        button(doc, '適用 A', () => this.#apply(), '上記表題をノート画面に表示する'),
        button(doc, '終了 C', () => this.#finish(), 'このﾎﾞｯｸｽを閉じる'),
      ]),
    ]);
    this.#dialog.setAttribute('aria-label', '◆ノートの表題を記入する');
    this.#dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      this.#finish();
    });
    doc.body.append(this.#dialog);
  }

  get open() { return this.#dialog.open; }

  show() {
    const look = this.#note.titleLook();
    this.#field.value = this.#original = look.title;
    this.#fileName.checked = look.fileNameShown;
    this.#dialog.showModal();
    this.#field.focus();
  }

  #take() {
    const edited = this.#field.value !== this.#original;
    this.#note.titleTake(this.#field.value, edited, this.#fileName.checked);
    this.#original = this.#field.value;
  }

  #apply() {
    this.#take();
    this.#after();
  }

  #finish() {
    this.#take();
    this.#dialog.close();
    this.#note.titleClosed();
    this.#after();
  }
}

// The print dialog's choice: what to print and, for the worksheet, how.
const KINDS = [['page', '答えつき'], ['problems', '問題だけ'], ['worksheet', '問題と解答ページ']];

export class PrintDialog {
  #dialog;
  #kinds;
  #columns;
  #solutions;
  #resolve = null;

  constructor(doc) {
    this.#kinds = KINDS.map(([value, caption], i) => {
      const r = el(doc, 'input', { type: 'radio', name: 'note-print-kind', value, checked: i === 0 });
      return el(doc, 'label', {}, [r, caption]);
    });
    this.#columns = el(doc, 'input', { type: 'checkbox' });
    this.#solutions = el(doc, 'input', { type: 'checkbox' });
    this.#dialog = el(doc, 'dialog', { className: 'print-dialog' }, [
      el(doc, 'h2', { textContent: '印刷する内容' }),
      el(doc, 'fieldset', {}, this.#kinds),
      el(doc, 'label', {}, [this.#columns, '問題を2段に並べる']),
      el(doc, 'label', {}, [this.#solutions, '解答に解き方をつける']),
      el(doc, 'div', { className: 'buttons' }, [
        button(doc, '印刷', () => this.#end(true)),
        button(doc, 'キャンセル', () => this.#end(false)),
      ]),
    ]);
    this.#dialog.setAttribute('aria-label', '印刷');
    this.#dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      this.#end(false);
    });
    doc.body.append(this.#dialog);
  }

  get open() { return this.#dialog.open; }

  // Resolves to { kind, columns, solutions }, or null when cancelled.
  choose() {
    this.#dialog.showModal();
    return new Promise((resolve) => { this.#resolve = resolve; });
  }

  #end(ok) {
    this.#dialog.close();
    const kind = this.#kinds.map((l) => l.firstChild).find((r) => r.checked).value;
    this.#resolve?.(ok ? { kind, columns: this.#columns.checked ? 2 : 1, solutions: this.#solutions.checked } : null);
    this.#resolve = null;
  }
}

// The notebook's font: the fixed-pitch faces and the size, tried on the page at once with
// 適用; what was applied stays, as on the desktop.
const NOTE = '▼ノート画面▼';
const FACES = ['ＭＳ ゴシック', 'ＭＳ 明朝'];

export class NoteFontDialog {
  #dialog;
  #face;
  #size;
  #settings;
  #after;

  // settings: { setting(section, key), setSetting(section, key, value) } (the CalcSession).
  constructor(doc, settings, { after }) {
    this.#settings = settings;
    this.#after = after;
    this.#face = el(doc, 'select', {}, FACES.map((f) => el(doc, 'option', { value: f, textContent: f })));
    this.#size = el(doc, 'input', { type: 'number', min: 6, max: 72 });
    this.#dialog = el(doc, 'dialog', { className: 'title-dialog' }, [
      el(doc, 'h2', { textContent: 'フォント' }),
      el(doc, 'label', {}, ['フォント名', this.#face]),
      el(doc, 'label', {}, ['サイズ', this.#size]),
      el(doc, 'div', { className: 'buttons' }, [
        button(doc, '適用', () => this.#apply()),
        button(doc, 'OK', () => { this.#apply(); this.#dialog.close(); }),
        button(doc, 'キャンセル', () => this.#dialog.close()),
      ]),
    ]);
    this.#dialog.setAttribute('aria-label', 'フォント');
    doc.body.append(this.#dialog);
  }

  get open() { return this.#dialog.open; }

  show() {
    const face = this.#settings.setting(NOTE, 'FONTNAME');
    this.#face.value = FACES.includes(face) ? face : FACES[0];
    this.#size.value = this.#settings.setting(NOTE, 'FONTSIZE');
    this.#dialog.showModal();
  }

  #apply() {
    this.#settings.setSetting(NOTE, 'FONTNAME', this.#face.value);
    this.#settings.setSetting(NOTE, 'FONTSIZE', this.#size.value);
    this.#after();
  }
}

// 問題を作る: a grade's summary or one pattern, the number of problems, the bounds and the
// seed; a request the generator refuses is explained and the dialog stays open.
export class GenerateDialog {
  #dialog;
  #fields = {};
  #note;
  #rounds;
  #after;

  // form: the engine's generateForm() (captions, kinds, limits).
  constructor(doc, note, form, { rounds, after }) {
    this.#note = note;
    this.#rounds = rounds;
    this.#after = after;
    const f = this.#fields;
    f.kind = el(doc, 'select', {}, form.kinds.map((k, i) => el(doc, 'option', { value: i, textContent: k })));
    f.count = el(doc, 'input', { type: 'number', min: 1, max: form.limits.count, value: form.countDefault });
    for (const name of ['maxDen', 'maxWhole', 'terms']) {
      f[name] = el(doc, 'input', { type: 'number', min: 0, max: form.limits[name], placeholder: form.boundDefault });
    }
    f.seed = el(doc, 'input', { type: 'text', inputMode: 'numeric', maxLength: form.limits.seedDigits });
    const rows = Object.entries(f).map(([name, input]) => el(doc, 'label', {}, [form.labels[name], input]));
    this.#dialog = el(doc, 'dialog', { className: 'generate-dialog' }, [
      el(doc, 'h2', { textContent: form.caption }),
      ...rows,
      el(doc, 'div', { className: 'buttons' }, [
        button(doc, 'OK', () => this.#ok()),
        button(doc, 'キャンセル', () => this.#dialog.close()),
      ]),
    ]);
    this.#dialog.setAttribute('aria-label', form.caption);
    doc.body.append(this.#dialog);
  }

  get open() { return this.#dialog.open; }

  show() {
    // A new sheet each time unless the teacher types the seed of one to make again.
    this.#fields.seed.value = String(1 + Math.floor(Math.random() * 999999));
    this.#dialog.showModal();
  }

  async #ok() {
    const f = this.#fields;
    const fields = {
      kind: Number(f.kind.value), count: Number(f.count.value) || 0, maxDen: Number(f.maxDen.value) || 0,
      maxWhole: Number(f.maxWhole.value) || 0, terms: Number(f.terms.value) || 0, seed: f.seed.value,
    };
    let made = false;
    await this.#rounds((answers) => { made = this.#note.generate(fields, answers); });
    if (!made) return;
    this.#dialog.close();
    this.#after();
  }
}
