// The notebook's files on the browser's side: the open and save dialogs the engine asks
// for, and handing over what a save wrote. Where the browser has the File System Access API
// a file is read and written in place; elsewhere the picker opens it and a download saves it.
const TYPES = [{ description: '分数式ファイル (*.siki)', accept: { 'text/plain': ['.siki'] } }];

export class NotebookFiles {
  #note;
  #questions;
  #window;
  #handles = new Map();  // file name → the handle it was opened or saved under
  #dropped = null;

  // note: the engine's NotebookWindow; questions: a QuestionBox for the name of a download.
  constructor(note, questions, win = window) {
    this.#note = note;
    this.#questions = questions;
    this.#window = win;
  }

  // A file dropped on the page: the next open dialog answers with it.
  async drop(file) {
    this.#dropped = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
  }

  // The open dialog: the file's name once it is in the engine's folder, "" when cancelled.
  async chooseOpen() {
    if (this.#dropped) {
      const { name, bytes } = this.#dropped;
      this.#dropped = null;
      return this.#note.putFile(name, bytes);
    }
    const w = this.#window;
    if (w.showOpenFilePicker) {
      try {
        const [handle] = await w.showOpenFilePicker({ types: TYPES, excludeAcceptAllOption: false });
        const file = await handle.getFile();
        const name = this.#note.putFile(file.name, new Uint8Array(await file.arrayBuffer()));
        this.#handles.set(name, handle);
        return name;
      } catch {
        return '';
      }
    }
    const file = await pickWithInput(w.document);
    if (!file) return '';
    return this.#note.putFile(file.name, new Uint8Array(await file.arrayBuffer()));
  }

  // The save dialog, starting at the old name.
  async chooseSave(start) {
    const suggested = start || 'ノート.siki';
    const w = this.#window;
    if (w.showSaveFilePicker) {
      try {
        const handle = await w.showSaveFilePicker({ suggestedName: suggested, types: TYPES });
        this.#handles.set(handle.name, handle);
        return handle.name;
      } catch {
        return '';
      }
    }
    const answer = await this.#questions.ask({
      kind: 'input', caption: 'ファイルを別名保存', text: 'ファイル名', value: suggested,
    });
    return answer.startsWith('ok:') ? answer.slice(3).trim() : '';
  }

  // What the engine wrote: into the file it came from, or as a download. A write the browser
  // refuses becomes a download, so the bytes are never lost.
  async deliver(files) {
    for (const { name, bytes } of files) {
      const handle = this.#handles.get(name);
      if (handle) {
        try {
          const out = await handle.createWritable();
          await out.write(bytes);
          await out.close();
          continue;
        } catch {
          // falls through to the download
        }
      }
      download(this.#window, name, bytes);
    }
  }
}

function download(win, name, bytes) {
  const doc = win.document;
  const a = doc.createElement('a');
  a.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  a.download = name;
  doc.body.append(a);
  a.click();
  a.remove();
  // The browser may still be reading the file when click() returns.
  win.setTimeout?.(() => URL.revokeObjectURL(a.href), 60000);
}

function pickWithInput(doc) {
  return new Promise((resolve) => {
    const input = doc.createElement('input');
    input.type = 'file';
    input.accept = '.siki,.SIKI,text/plain';
    input.addEventListener('change', () => resolve(input.files[0] ?? null), { once: true });
    input.addEventListener('cancel', () => resolve(null), { once: true });
    input.click();
  });
}
